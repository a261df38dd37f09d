#!/usr/bin/env bash
# The advertising flow in a real window under Xvfb, captured into docs/ads-window.png:
# the ads notice, the interstitial, the banner, a rewarded ad and its coins.
# Run from the worktree after building the ci preset. Needs Xvfb, xdotool, ImageMagick.
set -u
cd "$(dirname "$0")/.."
data=$(mktemp -d)
shots=$(mktemp -d)
echo '{"NumOfLevelPassed":2}' > "$data/prefs.json"
Xvfb :97 -screen 0 540x960x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=:97
unset SDL_VIDEODRIVER
export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 LSAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy
build/ci/app/letterloom --window 540x960 --data-dir "$data" --mute > "$shots/game.log" 2>&1 &
game=$!
sleep 4
import -window root "$shots"/win-notice.png
xdotool mousemove 270 706 click 1
sleep 2
import -window root "$shots"/win-interstitial.png
sleep 5
xdotool mousemove 270 825 click 1
sleep 2.5
import -window root "$shots"/win-banner.png
xdotool mousemove 137 44 click 1
sleep 2
import -window root "$shots"/win-rewarded.png
sleep 4.5
xdotool mousemove 270 825 click 1
sleep 2
import -window root "$shots"/win-paid.png
kill $game; sleep 0.5; kill $xvfb
cd "$shots" && convert win-notice.png win-interstitial.png win-banner.png win-rewarded.png win-paid.png +append -resize 50% win-strip.png
cd - >/dev/null && cp "$shots/win-strip.png" docs/ads-window.png
rm -rf "$data" "$shots"
echo "docs/ads-window.png written"
