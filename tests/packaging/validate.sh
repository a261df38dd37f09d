#!/usr/bin/env bash
# validate.sh desktop|metainfo VALIDATOR FILE: the menu entry or the software
# centre metadata passes its freedesktop validator.
set -euo pipefail
kind=$1 validator=$2 file=$3
if [ -z "$validator" ] || [ ! -x "$validator" ]; then
  echo "FAIL: no validator for the $kind file (desktop-file-utils, appstream); scripts/setup installs them" >&2
  exit 1
fi
case $kind in
  desktop) out=$("$validator" "$file" 2>&1) || { echo "$out" >&2; echo "FAIL: $file" >&2; exit 1; }
           # It exits 0 on hints too; those are faults for us.
           if [ -n "$out" ]; then echo "$out" >&2; echo "FAIL: $file has remarks" >&2; exit 1; fi ;;
  metainfo) "$validator" validate --no-net --explain "$file" ;;
  *) echo "FAIL: unknown kind $kind" >&2; exit 1 ;;
esac
echo "ok: $file"
