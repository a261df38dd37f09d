#!/usr/bin/env bash
# The category screenshots in docs/: a category level in Italian, its unlock
# prompt at the fourth level, the no-coins popup, the coin flight and the
# prize popup. Headless; run from the worktree after building the ci preset.
set -eu
cd "$(dirname "$0")/.."
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software LSAN_OPTIONS=detect_leaks=0
game=build/ci/app/letterloom
preview=build/ci/tools/popup_preview/popup_preview
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# A category level, two words found.
"$game" --headless --script docs/category-level-script.txt --lang it --category Animali --screen 540x960 \
  --data-dir "$data/level" >/dev/null 2>&1
# The fourth level of a locked category asks to unlock it.
mkdir -p "$data/unlock"
echo '{"<CurrentLevelIndex>k__BackingField":3}' > "$data/unlock/Animali"
"$game" --headless --script docs/category-unlock-script.txt --lang it --category Animali --screen 540x960 \
  --data-dir "$data/unlock" >/dev/null 2>&1
"$preview" nomoney docs/no-coins-popup.png 540x960 >/dev/null 2>&1
"$preview" coinflight docs/coin-flight.png 540x960 >/dev/null 2>&1
"$preview" prize docs/prize-popup.png 540x960 >/dev/null 2>&1
echo "docs/category-level.png, category-unlock.png, no-coins-popup.png, coin-flight.png, prize-popup.png written"
