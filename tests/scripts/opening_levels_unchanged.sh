#!/usr/bin/env bash
# The first 120 classic levels of each language are what players already have
# (saved progress points at them by name): their files must never change, even
# when the theme lists, the blocklist or levelsmith change.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here/../../assets"
sha256sum --quiet -c "$here/../content/levels/opening_levels.sha256"
echo "the opening levels are unchanged"
