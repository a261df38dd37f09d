#!/usr/bin/env bash
# Kills the game 30 times at seeded moments while it plays the wheel mode
# (during saves too), then 16 times around the spins paid by a rewarded ad
# (an ad network that fills: while the ad shows, while the spin it paid runs
# and while its prize is saved), checking the data folder after each kill:
# see crash_modes.py. LETTERLOOM_KILL_SEED picks another sequence of moments.
set -euo pipefail
python3 "$(dirname "$0")/crash_modes.py" "$1" wheel 30
exec python3 "$(dirname "$0")/crash_modes.py" "$1" wheelad 16
