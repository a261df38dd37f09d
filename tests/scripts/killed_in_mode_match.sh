#!/usr/bin/env bash
# Kills the game 35 times at seeded moments while it plays the match mode
# (during saves too), checking the data folder after each kill: see crash_modes.py.
# LETTERLOOM_KILL_SEED picks another sequence of moments.
set -euo pipefail
exec python3 "$(dirname "$0")/crash_modes.py" "$1" match 35
