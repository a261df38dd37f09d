#!/usr/bin/env bash
# A real window under Xvfb: a mouse drag across a row of buttons (xdotool)
# must arrive as began, moved and ended touch phases over the right buttons.
# $1 is the letterloom binary; the probe window is built next to it.
set -euo pipefail

build_dir=$(cd "$(dirname "$1")/.." && pwd)
probe="$build_dir/tools/window_probe/window_probe"
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "xvfb_drag: $tool missing, skipped"; exit 0; }
done
[ -x "$probe" ] || { echo "xvfb_drag: $probe not built"; exit 1; }

work=$(mktemp -d)
display=":$((90 + RANDOM % 9))$((RANDOM % 10))"
Xvfb "$display" -screen 0 720x1280x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
probe_pid=""
cleanup() {
  [ -n "$probe_pid" ] && kill "$probe_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

export DISPLAY="$display"
unset SDL_VIDEODRIVER
export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
# X11 and its libraries keep a few allocations to the end; they are not ours.
export LSAN_OPTIONS=detect_leaks=0
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

"$probe" touches 8 >"$work/log" 2>&1 &
probe_pid=$!
for _ in $(seq 100); do grep -q '^ready' "$work/log" 2>/dev/null && break; sleep 0.1; done
window=$(xdotool search --sync --name Letterloom | head -1)

# The probe's 540 x 960 window holds a 4 x 4 grid of buttons, 135 x 240 pixels each.
xdotool mousemove --window "$window" 60 100 mousedown 1
for x in 100 160 220 300 380 460 500; do
  xdotool mousemove --window "$window" "$x" 100
  sleep 0.05
done
xdotool mouseup 1
sleep 0.5
kill "$probe_pid" 2>/dev/null || true
wait "$probe_pid" 2>/dev/null || true
probe_pid=""

phases=$(grep -E '^(began|moved|ended|cancelled) ' "$work/log" | awk '{print $1, $2}')
echo "$phases"
expect_in_order() {
  local remaining="$phases"
  for line in "$@"; do
    if ! grep -qx "$line" <<<"$remaining"; then
      echo "xvfb_drag: missing '$line' (in order) in:"; cat "$work/log"; exit 1
    fi
    remaining=$(sed -n "/^$line\$/,\$p" <<<"$remaining" | tail -n +2)
  done
}
expect_in_order "began B_0_0" "moved B_0_1" "moved B_0_2" "moved B_0_3" "ended B_0_3"
[ "$(grep -c '^began' <<<"$phases")" = 1 ] || { echo "xvfb_drag: more than one press"; exit 1; }
echo "xvfb_drag: ok"
