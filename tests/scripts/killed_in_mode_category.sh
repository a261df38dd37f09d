#!/usr/bin/env bash
# Kills the game 40 times at seeded moments while it plays the category mode
# (during saves too), checking the data folder after each kill: see crash_modes.py.
# LETTERLOOM_KILL_SEED picks another sequence of moments.
set -euo pipefail
exec python3 "$(dirname "$0")/crash_modes.py" "$1" category 40
