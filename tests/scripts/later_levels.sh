#!/usr/bin/env bash
# Plays classic levels 121, 250 and 500 of each language through the
# automation protocol, each from a data folder whose record stands at that
# level: every listed word dragged from its first letter to its last (the
# script is made from the shipped level file), then the win popup's Next
# button. The record must count the level completed and move to the next one
# (after the last level, the first), which needs the last word found too.
# Italian level 121 lists GIOVEDÌ: the drag over its accented letter must find
# it and the word list must show it.
set -euo pipefail
game="$1"
here="$(cd "$(dirname "$0")" && pwd)"
assets="$here/../../assets"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$game" "$assets" "$work" <<'PY'
import json, pathlib, subprocess, sys
game, assets, work = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
grid = "@Canvas/SafeArea/GridArea/GridPanel/Grid/Cell_{}_{}"
for language in ("EN", "IT"):
    folder = assets / "Levels" / "Production" / language
    count = len(list(folder.glob("Level_*.json")))
    assert count >= 500, f"{language}: {count} levels"
    for number in (121, 250, 500):
        level = json.loads((folder / f"Level_{number}.json").read_text(encoding="utf-8"))
        listed = [w for w in level["<Words>k__BackingField"] if w["<Availability>k__BackingField"] != 0]
        data = work / f"{language}_{number}"
        data.mkdir()
        (data / "gamedata.json").write_text(json.dumps(
            {"currentLevelName": f"Level_{number}", "<LevelsCompleted>k__BackingField": number}))
        lines = ["frames 70", "dump Canvas/SafeArea"]
        for index, word in enumerate(listed):
            # The record as it stands before the last find, which completes the level.
            if index == len(listed) - 1: lines.append("records")
            cells = word["<CoordinatesdInGrid>k__BackingField"]
            first, last = cells[0], cells[-1]
            lines.append(f"drag {grid.format(int(first['x']), int(first['y']))} {grid.format(int(last['x']), int(last['y']))} 6")
            lines.append("seconds 0.3")
        lines += ["seconds 9", "tap @Canvas/PopupPanel/PopupVictory/SafeArea/Frame/Card/ButtonNext",
                  "seconds 2.5", "quit"]
        script = data / "play.txt"
        script.write_text("\n".join(lines) + "\n", encoding="utf-8")
        run = subprocess.run([game, "--script", str(script), "--scene", "GameScene", "--data-dir", str(data), "--language", language],
                             capture_output=True, text=True, encoding="utf-8", timeout=240)
        assert run.returncode == 0, f"{language} {number}: exit {run.returncode}: {run.stderr[-2000:]}"
        answers = [json.loads(line) for line in run.stdout.splitlines()]
        failed = [a for a in answers if not a.get("ok")]
        assert not failed, f"{language} {number}: commands failed: {failed}"
        tree = json.dumps(answers[1]["tree"], ensure_ascii=False)
        assert level["levelArgument"].upper() in tree, f"{language} {number}: theme {level['levelArgument']} not shown"
        shown = [w["<Word>k__BackingField"] for w in listed if w["<Availability>k__BackingField"] == 1]
        missing = [w for w in shown if f'"{w}"' not in tree]
        assert not missing, f"{language} {number}: the word list does not show {missing}"
        played = [a for a in answers if "records" in a][0]["records"]["level"]
        found = {w["<Word>k__BackingField"] for w in played["<WordsFound>k__BackingField"]}
        unfound = [w["<Word>k__BackingField"] for w in listed[:-1] if w["<Word>k__BackingField"] not in found]
        assert not unfound, f"{language} {number}: not found by dragging: {unfound}"
        record = json.loads((data / "gamedata.json").read_text(encoding="utf-8"))
        completed = record["<LevelsCompleted>k__BackingField"]
        assert completed == number + 1, f"{language} {number}: LevelsCompleted is {completed}"
        following = f"Level_{number + 1}" if number < count else "Level_1"
        assert record["currentLevelName"] == following, f"{language} {number}: next is {record['currentLevelName']}"
        print(f"{language} level {number}: {len(listed)} words found, {following} next")
PY
