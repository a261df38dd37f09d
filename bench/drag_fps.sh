#!/usr/bin/env bash
# Frames a second, CPU and peak memory while a finger drags over the letter
# table of the first level, in a 540 x 960 window under a private Xvfb, pinned
# to one core: the software renderer, then OpenGL (llvmpipe).
#   bench/drag_fps.sh [letterloom binary] [seconds of dragging] [core]
set -euo pipefail
binary=${1:-$(dirname "$0")/../build/release/app/letterloom}
seconds=${2:-5}
core=${3:-2}
. "$(dirname "$0")/private_display.sh"
for renderer in software opengl; do
  rm -rf "$work/data"; mkdir -p "$work/data"
  SDL_RENDER_DRIVER=$renderer /usr/bin/time -f "%M %P %e" -o "$work/time" \
    taskset -c "$core" "$binary" --report-frames --data-dir "$work/data" --log-level error >"$work/frames" 2>&1 &
  game=$!
  window=$(xdotool search --sync --name Letterloom | head -1)
  sleep 2  # the opening animation
  : >"$work/frames"
  end=$((SECONDS + seconds))
  xdotool mousemove --window "$window" 120 520 mousedown 1
  while [ $SECONDS -lt $end ]; do
    for x in 160 220 280 340 400 340 280 220; do xdotool mousemove --window "$window" "$x" 520; done
  done
  xdotool mouseup 1
  cp "$work/frames" "$work/drag"
  sleep 1
  kill -TERM "$(xdotool getwindowpid "$window")"; wait $game 2>/dev/null || true
  read -r peak_kb cpu wall <"$work/time" || true
  fps=$(awk '/^frames/ {print $2}' "$work/drag" | sort -n | awk '{a[NR]=$1} END {if (NR) print a[int((NR+1)/2)]; else print 0}')
  echo "$renderer: drag median ${fps} frames/s over $(grep -c ^frames "$work/drag") s; whole run CPU ${cpu} of one core, peak RSS $((peak_kb / 1024)) MB"
done
