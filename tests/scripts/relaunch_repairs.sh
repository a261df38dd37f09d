#!/usr/bin/env bash
# Three launches of the real executable over one data folder. The first finds
# a player record without a current level, three levels on: the level played,
# the number shown and the record on disk all become the third level. Each
# session's quit saves the day it was played (the clock is pinned), and the
# next launch leaves that day alone.
set -euo pipefail
game="$1"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
run() { "$game" --scene GameScene --data-dir "$data" --headless --control; }
printf '%s' '{"currentLevelName":"","<LevelsCompleted>k__BackingField":3}' > "$data/gamedata.json"

printf 'clock 2021-01-05T12:00:00Z\nframes 3\nrecords\ndump Canvas/SafeArea/TopBar/LevelNumber/Label\nquit\n' | run > "$data/first.jsonl"
printf 'clock 2021-03-01T12:00:00Z\nprefs\nquit\n' | run > "$data/second.jsonl"
printf 'prefs\nquit\n' | run > "$data/third.jsonl"

python3 - "$data" <<'PY'
import json, sys, pathlib
folder = pathlib.Path(sys.argv[1])
def answers(name):
    lines = [json.loads(l) for l in (folder / name).read_text().splitlines()]
    assert all(a.get("ok") for a in lines), f"{name}: {lines}"
    return lines
first = answers("first.jsonl")
records = first[2]["records"]
assert records["gamedata"]["currentLevelName"] == "Level_3", records["gamedata"]["currentLevelName"]
assert records["level"]["levelName"] == "Level_3", records["level"]["levelName"]
assert first[3]["tree"]["text"] == "3", first[3]["tree"]["text"]
assert records["gamedata"]["<LevelsCompleted>k__BackingField"] == 3
second = answers("second.jsonl")
assert second[1]["prefs"]["Day_key"] == 5, f"the first session's quit saved day 5: {second[1]['prefs']}"
third = answers("third.jsonl")
assert third[0]["prefs"]["Day_key"] == 60, f"the second session's quit saved day 60: {third[0]['prefs']}"
record = json.loads((folder / "gamedata.json").read_text())
assert record["currentLevelName"] == "Level_3", record["currentLevelName"]
assert json.loads((folder / "levelData.json").read_text())["levelName"] == "Level_3"
print("repaired to Level_3 and saved; each quit saved its day")
PY
