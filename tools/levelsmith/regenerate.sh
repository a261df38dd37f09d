#!/usr/bin/env bash
# Rebuilds the classic and tutorial levels and the themed category packs with
# the committed seeds.
#   tools/levelsmith/regenerate.sh <levelsmith binary> [assets dir]
# The assets dir defaults to the source tree's assets/; then the difficulty
# chart in docs/ is redrawn too.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
tool="${1:?levelsmith binary}"
out="${2:-$root/assets}"
chart=()
if [ $# -lt 2 ]; then chart=(--curve "$root/docs/difficulty-curve.svg"); fi
"$tool" --content "$root/content" --out "$out" --seed 20261223 --count 500 --languages en,it "${chart[@]}"
"$tool" --categories "$root/content/categories/it" --content "$root/content" --out "$out" --seed 20270102
