#!/usr/bin/env bash
# Plays the first three English levels through the automation protocol from a
# fresh data folder and checks the saved progress: three levels completed
# (the shipped record counts from 1) and the fourth one next, untouched.
set -euo pipefail
game="$1"
here="$(cd "$(dirname "$0")" && pwd)"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$game" --script "$here/first_three_levels.txt" --scene GameScene --data-dir "$data" > "$data/answers.jsonl"
python3 - "$data" <<'PY'
import json, sys, pathlib
folder = pathlib.Path(sys.argv[1])
answers = [json.loads(line) for line in (folder / "answers.jsonl").read_text().splitlines()]
failed = [a for a in answers if not a.get("ok")]
assert not failed, f"commands failed: {failed}"
record = json.loads((folder / "gamedata.json").read_text())
completed = record["<LevelsCompleted>k__BackingField"]
assert completed == 1 + 3, f"LevelsCompleted is {completed}, expected 4"
assert record["currentLevelName"] == "Level_4", record["currentLevelName"]
level = json.loads((folder / "levelData.json").read_text())
assert level["levelName"] == "Level_4", level["levelName"]
assert level["<WordsFound>k__BackingField"] == [], "the fourth level starts fresh"
print(f"played {len(answers)} commands; three levels completed, Level_4 next")
PY
