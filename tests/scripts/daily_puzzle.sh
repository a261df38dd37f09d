#!/usr/bin/env bash
# Plays today's daily puzzle from the home screen through the automation
# protocol, with today pinned to 15 March 2024 and a fresh data folder:
# home -> calendar -> today's cell -> every listed word -> the win popup's
# next button -> back on the calendar with the day's stars landed. Checks the
# day file (1 to 3 stars, named from the date), that the resume file is gone
# and that the classic level file is as it was before the puzzle.
set -euo pipefail
game="$1"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
python3 - "$game" "$data" <<'PY'
import atexit, json, pathlib, subprocess, sys

game, folder = sys.argv[1], pathlib.Path(sys.argv[2])
proc = subprocess.Popen([game, "--control", "--data-dir", str(folder), "--screen", "540x960"],
                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
# A failed check must not leave the game writing into the folder being removed.
atexit.register(lambda: proc.poll() is None and (proc.kill(), proc.wait()))

def send(line):
    proc.stdin.write(line + "\n")
    proc.stdin.flush()
    answer = json.loads(proc.stdout.readline())
    assert answer.get("ok"), f"{line}: {answer}"
    return answer

def find(node, name):
    if node.get("name") == name and node.get("active", True):
        return node
    for child in node.get("children", []):
        found = find(child, name)
        if found:
            return found
    return None

def find_anywhere(name):
    tree = send("dump")["tree"]
    for root in tree.get("roots", []) + tree.get("persistent", []):
        found = find(root, name)
        if found and found.get("active", True):
            return found
    return None

def tap_named(name):
    node = find_anywhere(name)
    assert node and "rect" in node, f"no {name} on screen"
    x, y, w, h = node["rect"]
    send(f"tap {x + w / 2} {y + h / 2}")

def active_scene():
    return send("scenes")["active"]

send("clock 2024-03-15T12:00:00Z")
send("load HomeScene")
send("seconds 1")
# A first launch greets the player with its notices: answer them as a player does.
for _ in range(3):
    panel = find_anywhere("PopupPanel")
    confirm = find(panel, "ButtonConfirm") if panel else None
    if not confirm or not confirm.get("active", True):
        break
    x, y, w, h = confirm["rect"]
    send(f"tap {x + w / 2} {y + h / 2}")
    send("seconds 1")
tap_named("CalendarButton")
send("seconds 1.5")
assert active_scene() == "CalendarScene", active_scene()
classic_file = folder / "levelData.json"
classic = classic_file.read_text() if classic_file.exists() else None

send("tap @Canvas/SafeArea/CalendarCard/DayGrid/Day15")
send("seconds 2.5")
assert active_scene() == "DailyPuzzleScene", active_scene()
send("seconds 1.2")
level = send("records level")["records"]["level"]
assert level["levelName"] == "Daily-15-3-2024", level["levelName"]
grid = "@Canvas/SafeArea/GridArea/GridPanel/Grid/Cell_"
listed = [w for w in level["<Words>k__BackingField"] if w["<Availability>k__BackingField"] != 0]
for word in listed:
    cells = word["<CoordinatesdInGrid>k__BackingField"]
    a, b = cells[0], cells[-1]
    send(f"drag {grid}{int(a['x'])}_{int(a['y'])} {grid}{int(b['x'])}_{int(b['y'])} 8")
    send("seconds 0.4")
send("seconds 6")

day = json.loads((folder / "15-3-2024").read_text())
stars = day["<NumberOfStars>k__BackingField"]
assert 1 <= stars <= 3, day
assert day["<DayOfTheMonthNumber>k__BackingField"] == 15 and day["jsonFileName"] == "15-3-2024", day
assert not (folder / "dailyLevel-15-3-2024").exists(), "the finished puzzle's resume file is gone"
now = classic_file.read_text() if classic_file.exists() else None
assert now == classic, "the daily puzzle leaves the classic level file alone"

# The win popup pays its stars into its bar before it offers the next button.
for _ in range(40):
    button = find_anywhere("ButtonNext")
    if button and "scale" not in button:  # popped in to its full size
        break
    send("seconds 0.5")
tap_named("ButtonNext")
send("seconds 3")
assert active_scene() == "CalendarScene", active_scene()
send("seconds 3")
count = find_anywhere("StarCount")
label = find(count, "Label")
assert label["text"] == str(stars), label
send("quit")
proc.wait(timeout=30)
print(f"played {len(listed)} words of 15 March 2024's puzzle; the day holds {stars} stars")
PY
