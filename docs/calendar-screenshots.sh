#!/usr/bin/env bash
# Makes docs/calendar.png and docs/daily-puzzle.png headless, at 540 x 960:
# March 2024 seen on the 15th with a few days starred, the stars of a day
# just played landing in the gift bar and its first gift ready; then that
# day's puzzle with two of its words found.
#   bash docs/calendar-screenshots.sh build/ci/app/letterloom
set -euo pipefail
game="${1:-build/ci/app/letterloom}"
root="$(cd "$(dirname "$0")/.." && pwd)"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
day() {  # day stars
    printf '{"<NumberOfStars>k__BackingField":%d,"<DayOfTheMonthNumber>k__BackingField":%d,"jsonFileName":"%d-3-2024"}' \
        "$2" "$1" "$1" > "$data/$1-3-2024"
}
day 1 3; day 2 2; day 4 3; day 5 1; day 6 3; day 8 2; day 11 3; day 12 1; day 13 2
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# The seventh's puzzle, played to the end by its words, then the calendar.
python3 - "$game" "$data" "$root/docs" <<'PY'
import json, subprocess, sys
game, data, docs = sys.argv[1:4]
p = subprocess.Popen([game, "--control", "--data-dir", data, "--screen", "540x960"], stdin=subprocess.PIPE,
                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
def send(line):
    p.stdin.write(line + "\n"); p.stdin.flush()
    answer = json.loads(p.stdout.readline())
    assert answer.get("ok"), (line, answer)
    return answer
send("clock 2024-03-15T12:00:00Z")
send("load CalendarScene")
send("seconds 1")
send("tap @Canvas/SafeArea/CalendarCard/DayGrid/Day7")
send("seconds 2.5")
send("seconds 1.2")
level = send("records level")["records"]["level"]
words = [w for w in level["<Words>k__BackingField"] if w["<Availability>k__BackingField"] != 0]
cell = "@Canvas/SafeArea/GridArea/GridPanel/Grid/Cell_"
def drag(word):
    a, b = word["<CoordinatesdInGrid>k__BackingField"][0], word["<CoordinatesdInGrid>k__BackingField"][-1]
    send(f"drag {cell}{int(a['x'])}_{int(a['y'])} {cell}{int(b['x'])}_{int(b['y'])} 8")
    send("seconds 1.6")
for word in words[:2]:
    drag(word)
send(f"screenshot {docs}/daily-puzzle.png")
for word in words[2:]:
    drag(word)
send("seconds 5")
def find(node, name):
    if node.get("name") == name and node.get("active", True):
        return node
    for child in node.get("children", []):
        found = find(child, name)
        if found:
            return found
# The popup pays its stars into its bar, then pops the next button in.
for _ in range(40):
    tree = send("dump")["tree"]
    button = next(filter(None, (find(r, "ButtonNext") for r in tree["roots"] + tree["persistent"])), None)
    if button and "scale" not in button:
        break
    send("seconds 0.5")
x, y, w, h = button["rect"]
send(f"tap {x + w / 2} {y + h / 2}")
send("seconds 5")
send(f"screenshot {docs}/calendar.png")
send("quit")
p.wait(timeout=30)
PY
echo "wrote docs/calendar.png and docs/daily-puzzle.png"
