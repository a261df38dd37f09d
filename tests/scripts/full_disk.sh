#!/usr/bin/env bash
# The data folder on a small file system that is full (a tmpfs mounted in a
# private mount namespace): the game keeps playing, tells the player once
# that progress cannot be saved, and the files saved before the disk filled
# stay as they were, byte for byte. Skipped (77) where this machine allows
# no such mount.
set -euo pipefail
game="$(realpath "$1")"
here="$(cd "$(dirname "$0")" && pwd)"
mnt=$(mktemp -d)
trap 'rmdir "$mnt" 2>/dev/null || true' EXIT
if [ "$(id -u)" = 0 ]; then share=(unshare -m --propagation private); else share=(unshare -rm --propagation private); fi
if ! "${share[@]}" sh -c "mount -t tmpfs -o size=1m tmpfs '$mnt'" 2>/dev/null; then
  echo "skipped: no tmpfs can be mounted here (needs root or user namespaces)"
  exit 77
fi
exec "${share[@]}" sh -c "mount -t tmpfs -o size=1m tmpfs '$mnt' && exec python3 '$here/full_disk.py' '$game' '$mnt'"
