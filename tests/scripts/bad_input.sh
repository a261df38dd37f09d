#!/usr/bin/env bash
# Bad input to the executable: every automation line answers (an error when it
# is bad) and the run goes on; bad options stop at once with a clear message;
# nothing ends in a crash. $1 is the letterloom binary.
set -uo pipefail
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"
game() { timeout 120 "$bin" --data-dir "$work/data" "$@"; }
fail() { echo "bad_input: $*"; exit 1; }

# Every line of standard output is a JSON answer.
all_json() {
  python3 -c '
import json, sys
n = 0
for raw in open(sys.argv[1], "rb"):
    json.loads(raw.decode("utf-8"))
    n += 1
assert n > 0, "no answers"
print(n, "answers, all JSON")' "$1"
}

# A script of random bytes (the same bytes every run), then a real command.
python3 -c '
import random, sys
rng = random.Random(11)
sys.stdout.buffer.write(bytes(rng.randrange(256) for _ in range(20000)) + b"\nframes 2\n")' >"$work/random.txt"
game --script "$work/random.txt" >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 1 ] || fail "random bytes: exit $status, expected 1 (some commands failed); $(tail -3 "$work/err")"
all_json "$work/out" || fail "random bytes: an answer is not JSON"
tail -1 "$work/out" | grep -q '"ok":true' || fail "random bytes: the run did not go on to the last command"

# Lines that are not UTF-8 answer an error; the next line still runs.
printf 'dump \xff\n\xc3\x28 frames 1\nframes 1\n' | game --control >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 1 ] || fail "invalid UTF-8: exit $status, expected 1"
all_json "$work/out" || fail "invalid UTF-8: an answer is not JSON"
[ "$(grep -c 'not valid UTF-8' "$work/out")" -eq 2 ] || fail "invalid UTF-8: expected two refusals in $(cat "$work/out")"
tail -1 "$work/out" | grep -q '"ok":true' || fail "invalid UTF-8: the session did not go on"

# Bad options: exit 2 with a message naming the problem, before any frame.
mkdir -p "$work/folder"
expect_refused() {
  local fragment="$1"
  shift
  game "$@" >"$work/out" 2>"$work/err"
  local status=$?
  [ "$status" -eq 2 ] || fail "$*: exit $status, expected 2"
  grep -qF -- "$fragment" "$work/err" || fail "$*: no '$fragment' in: $(cat "$work/err")"
}
expect_refused "--script $work/folder is a folder" --script "$work/folder"
expect_refused "no such file" --script "$work/missing.txt"
expect_refused "--frames takes a whole number" --headless --frames abc
expect_refused "--frames takes a whole number" --headless --frames -1
expect_refused "--frames takes a whole number" --frames 12x
expect_refused "--assets $work/nowhere is not a folder" --headless --assets "$work/nowhere"
expect_refused "unknown option: -x" -x
expect_refused "--seed takes a whole number" --headless --seed -1
expect_refused "--seed takes a whole number" --headless --seed 12abc
expect_refused "--language takes EN or IT" --headless --language fr
expect_refused "--language takes EN or IT" --headless --language it

# -h is --help.
game -h >"$work/short" 2>&1 || fail "-h: exit $?"
game --help >"$work/long" 2>&1 || fail "--help: exit $?"
cmp -s "$work/short" "$work/long" || fail "-h and --help differ"
grep -q -- '-h, --help' "$work/short" || fail "the help does not show -h"

echo "bad_input: ok"
