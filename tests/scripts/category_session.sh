#!/usr/bin/env bash
# A category played through the automation protocol: `lang it` and
# `category Mare` select it, its first three levels are played word by word
# (each win's Next button leads to the category's next level), and the fourth
# asks to unlock it; OK pays the price once (no interstitials: --ads nofill). The category file and the player
# record must say so. Also: --lang and --category refuse what they cannot use.
set -euo pipefail
game="$1"
here="$(cd "$(dirname "$0")" && pwd)"
assets="$here/../../assets"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if "$game" --headless --frames 1 --lang xx >/dev/null 2>&1; then echo "--lang xx was accepted" >&2; exit 1; fi
if "$game" --headless --frames 1 --category Mare >/dev/null 2>&1; then
  echo "--category without Italian was accepted" >&2; exit 1
fi

python3 - "$game" "$assets" "$work" <<'PY'
import json, pathlib, subprocess, sys
game, assets, work = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
grid = "@Canvas/SafeArea/GridArea/GridPanel/Grid/Cell_{}_{}"
pack = json.loads((assets / "Categories" / "IT" / "Mare.json").read_text(encoding="utf-8"))
price = pack["<CategoryPrice>k__BackingField"]
lines = ["lang it", "category Mare", "load GameCategoryScene", "seconds 1.5"]
for name in pack["<GameLevelsNames>k__BackingField"][:3]:
    level = json.loads((assets / "Categories" / "IT" / "Mare" / f"{name}.json").read_text(encoding="utf-8"))
    for word in level["<Words>k__BackingField"]:
        if word["<Availability>k__BackingField"] == 0: continue
        cells = word["<CoordinatesdInGrid>k__BackingField"]
        first, last = cells[0], cells[-1]
        lines.append(f"drag {grid.format(int(first['x']), int(first['y']))} {grid.format(int(last['x']), int(last['y']))} 6")
        lines.append("seconds 0.3")
    lines += ["seconds 14", "tap @Canvas/PopupPanel/PopupVictory/SafeArea/Frame/Card/ButtonNext", "seconds 5"]
lines += ["dump Canvas/PopupPanel", "records level",
          "tap @Canvas/PopupPanel/PopupUnlockCategory/SafeArea/Frame/Card/Buttons/ButtonConfirm",
          "tap @Canvas/PopupPanel/PopupUnlockCategory/SafeArea/Frame/Card/Buttons/ButtonConfirm",
          "seconds 1.5", "records gamedata", "quit"]
script = work / "play.txt"
script.write_text("\n".join(lines) + "\n", encoding="utf-8")
data = work / "data"
data.mkdir()
(data / "gamedata.json").write_text(json.dumps({"_coins": price + 30}))
# The ads notice was seen before, so no popup of the ad pacing covers a level.
(data / "prefs.json").write_text(json.dumps({"FirstInterstitialShowed": 1}))
run = subprocess.run([game, "--script", str(script), "--data-dir", str(data), "--ads", "nofill"], capture_output=True, text=True,
                     encoding="utf-8", timeout=240)
answers = [json.loads(line) for line in run.stdout.splitlines()]
# The second tap lands on a popup that is closing (or gone): it may fail, nothing else may.
failed = [a for a in answers if not a.get("ok") and "ButtonConfirm" not in json.dumps(a)]
assert not failed, f"commands failed: {failed}\n{run.stderr[-2000:]}"
assert answers[0]["language"] == "IT", answers[0]
assert answers[1]["category"] == "Mare" and answers[1]["level"] == 0, answers[1]
dump = [a for a in answers if "tree" in a][0]
assert "PopupUnlockCategory" in json.dumps(dump["tree"]), "the fourth level did not ask to unlock"
level = [a for a in answers if "records" in a][0]["records"]["level"]
assert level["levelName"] == pack["<GameLevelsNames>k__BackingField"][3], level["levelName"]
record = [a for a in answers if "records" in a][-1]["records"]["gamedata"]
assert record["_coins"] == 30, f"coins {record['_coins']}, the price {price} was not paid exactly once"
saved = json.loads((data / "Mare").read_text(encoding="utf-8"))
assert saved["<CurrentLevelIndex>k__BackingField"] == 3, saved
assert saved["<NumbersOfLevelCompleted>k__BackingField"] == 3, saved
assert saved["<IsCategoryUnlocked>k__BackingField"] is True, saved
assert json.loads((data / "gamedata.json").read_text(encoding="utf-8"))["_coins"] == 30
print(f"Mare: three levels played, the fourth unlocked for {price} coins")
PY
