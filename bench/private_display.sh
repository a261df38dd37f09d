# Sourced by the window benchmarks: a private 720 x 1280 Xvfb on a random
# display, exported as DISPLAY, a scratch folder `work`, both gone on exit,
# and SDL left to pick its real video and audio drivers.
display=:$((70 + RANDOM % 20))$((RANDOM % 10))
Xvfb "$display" -screen 0 720x1280x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=$display
unset SDL_VIDEODRIVER SDL_AUDIODRIVER
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
