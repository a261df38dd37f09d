#!/usr/bin/env bash
# 500 levels played across the modes (classic, category, arcade, daily puzzle,
# match; each against another answer of the test ad network) by the autoplay
# driver (autoplay.py), the five sessions side by side:
# no failed command, no sanitizer report, peak memory flat after the warm-up.
# The long run: python3 tests/scripts/autoplay.py GAME 10000 1000
set -euo pipefail
exec python3 "$(dirname "$0")/autoplay.py" "$1" 500 100
