#!/usr/bin/env bash
# The analytics report tool's own tests (the game binary, passed as $1, is not needed).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
exec python3 -B "$here/../tools/analytics/test_analytics_report.py" -v
