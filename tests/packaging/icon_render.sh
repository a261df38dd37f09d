#!/usr/bin/env bash
# icon_render.sh TOOL SVG: the icon tool draws the game's icon at the size asked,
# with a see-through outside, and refuses bad arguments with a clear exit code.
set -euo pipefail
tool=$1 svg=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v convert >/dev/null || fail "imagemagick is missing; scripts/setup installs it"

pixel() { convert "$1" -format "%[pixel:p{$2}]" info:; }

"$tool" "$svg" 256 "$work/256.png" || fail "drawing at 256"
[ "$(identify -format %wx%h "$work/256.png")" = 256x256 ] || fail "the 256 icon is $(identify -format %wx%h "$work/256.png")"
# point  what lies there
while read -r at expected what; do
  got=$(pixel "$work/256.png" "$at")
  [ "$got" = "$expected" ] || fail "$what at $at is $got, not $expected"
done <<'CASES'
1,1      srgba(0,0,0,0)          the_corner_outside_the_rounded_tile
128,250  srgba(0,0,0,0)          the_bottom_edge_outside_the_tile
128,40   srgba(255,246,227,1)    the_letter_card
128,124  srgba(242,140,40,1)     the_bar_inside_the_middle_O
CASES

for size in 16 48; do
  "$tool" "$svg" "$size" "$work/$size.png" || fail "drawing at $size"
  [ "$(identify -format %wx%h "$work/$size.png")" = "${size}x${size}" ] || fail "the $size icon has the wrong size"
done

echo "not a drawing" > "$work/text.svg"
# arguments  exit code
while read -r expected args; do
  set +e
  eval "\"$tool\" $args" 2>/dev/null
  got=$?
  set -e
  [ "$got" = "$expected" ] || fail "icon_render $args exited $got, not $expected"
done <<CASES
2 "$svg" 0 "$work/x.png"
2 "$svg" 1025 "$work/x.png"
2 "$svg" 12px "$work/x.png"
2 "$svg" "" "$work/x.png"
2 "$svg" 16
1 "$work/missing.svg" 16 "$work/x.png"
1 "$work/text.svg" 16 "$work/x.png"
1 "$svg" 16 "$work/no/such/folder/x.png"
CASES
echo "ok: icon_render"
