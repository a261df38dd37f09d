#!/usr/bin/env bash
# Regenerates the levels into a temporary folder and compares them byte for
# byte with the committed ones.
set -euo pipefail
tool="${1:?levelsmith binary}"
root="${2:?source dir}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
bash "$root/tools/levelsmith/regenerate.sh" "$tool" "$scratch" >/dev/null
status=0
for folder in Levels/Production Levels/Tutorial Categories/IT; do
  diff -r -q "$root/assets/$folder" "$scratch/$folder" || status=1
done
if [ "$status" -ne 0 ]; then
  echo "levelsmith: the committed levels differ from a fresh run; run tools/levelsmith/regenerate.sh" >&2
fi
exit "$status"
