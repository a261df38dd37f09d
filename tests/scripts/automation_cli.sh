#!/usr/bin/env bash
# The executable answers every automation line with one JSON object.
set -euo pipefail
# The launch sequence writes preferences: keep them out of the real data folder.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
bin="$1"
game() { "$bin" --data-dir "$data" "$@"; }
out=$(printf 'frames 3\ndump\nquit\n' | game --headless --control)
[ "$(printf '%s\n' "$out" | wc -l)" -eq 3 ] || { echo "expected 3 answers, got: $out"; exit 1; }
printf '%s\n' "$out" | python3 -c '
import json, sys
for line in sys.stdin:
    answer = json.loads(line)
    assert answer["ok"] is True, line
print("all answers are JSON")'
# A bad line answers an error and the session goes on; the exit code reports it.
set +e
out=$(printf 'nonsense\nframes 1\nquit\n' | game --headless --control)
status=$?
set -e
[ "$status" -eq 1 ] || { echo "expected exit 1 after an error, got $status"; exit 1; }
printf '%s\n' "$out" | python3 -c '
import json, sys
answers = [json.loads(l) for l in sys.stdin]
assert answers[0]["ok"] is False and answers[1]["ok"] is True, answers'
game --bogus >/dev/null 2>&1 && { echo "unknown option accepted"; exit 1; }
echo ok
