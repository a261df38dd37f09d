#!/usr/bin/env bash
# Rebuilds the classic and tutorial levels with the committed seed.
#   tools/levelsmith/regenerate.sh <levelsmith binary> [assets dir]
# The assets dir defaults to the source tree's assets/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
tool="${1:?levelsmith binary}"
out="${2:-$root/assets}"
"$tool" --content "$root/content" --out "$out" --seed 20261223 --count 120 --languages en,it
