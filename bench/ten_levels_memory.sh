#!/usr/bin/env bash
# Peak memory in a window after playing the first ten classic levels, with
# OpenGL (llvmpipe) and the software renderer, and where the memory lies at
# the end (resident pages by mapping, from /proc/PID/smaps).
#
# The cells' and buttons' places come from a headless run of the same levels
# at the window's size (the layout is the same); the window is then played
# with xdotool: each listed word dragged first letter to last, then the win
# popup's Next button.
#   bench/ten_levels_memory.sh [letterloom binary] [levels]
set -euo pipefail
binary=${1:-$(dirname "$0")/../build/release/app/letterloom}
levels=${2:-10}
assets=$(cd "$(dirname "$0")/../assets" && pwd)
display=:$((70 + RANDOM % 9))
Xvfb "$display" -screen 0 720x1280x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=$display
unset SDL_VIDEODRIVER SDL_AUDIODRIVER
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
python3 - "$binary" "$levels" "$assets" "$work" <<'PY'
import collections, json, os, pathlib, subprocess, sys, time
binary, levels, assets, work = sys.argv[1], int(sys.argv[2]), pathlib.Path(sys.argv[3]), pathlib.Path(sys.argv[4])
grid = "Canvas/SafeArea/GridArea/GridPanel/Grid/Cell_{}_{}"
next_button = "Canvas/PopupPanel/PopupVictory/SafeArea/Frame/Card/ButtonNext"
optionals = [("Canvas/PopupPanel/PopupInfoAds/SafeArea/Frame/Card/ButtonConfirm", 5.5),
             ("TestAdvertisement/Backdrop/ButtonClose", 1),
             ("Canvas/PopupPanel/PopupRating/SafeArea/Frame/Card/Buttons/Row/ButtonUndo", 1)]
plan = []  # per level: the words' (first, last) cell paths
lines = ["frames 70"]
for number in range(1, levels + 1):
    level = json.loads((assets / "Levels/Production/EN" / f"Level_{number}.json").read_text(encoding="utf-8"))
    words = []
    for word in level["<Words>k__BackingField"]:
        if word["<Availability>k__BackingField"] == 0: continue
        cells = word["<CoordinatesdInGrid>k__BackingField"]
        words.append((grid.format(int(cells[0]["x"]), int(cells[0]["y"])), grid.format(int(cells[-1]["x"]), int(cells[-1]["y"]))))
    plan.append(words)
    for first, last in words:
        lines += [f"dump {first}", f"dump {last}", f"drag @{first} @{last} 6", "seconds 0.3"]
    lines += ["seconds 9", f"dump {next_button}", f"tap @{next_button}", "seconds 2.5"]
    # What may come between levels (the ads notice and its advertisement, the
    # rating question): each tapped when the headless run finds it.
    for optional, wait in optionals:
        lines += [f"dump {optional}", f"tap @{optional}", f"seconds {wait}"]
lines.append("quit")
data = work / "headless"; data.mkdir()
(work / "plan.txt").write_text("\n".join(lines) + "\n")
run = subprocess.run([binary, "--script", str(work / "plan.txt"), "--scene", "GameScene", "--data-dir", str(data),
                      "--screen", "540x960", "--log-level", "error"], capture_output=True, text=True, timeout=600)
answers = [json.loads(line) for line in run.stdout.splitlines()]
# Every dump in order: a centre, or None for an optional step that did not come.
centres = [tuple(a["tree"]["rect"][i] + a["tree"]["rect"][i + 2] / 2 for i in (0, 1)) if "tree" in a else None
           for a, line in zip(answers, [l for l in lines if not l.startswith("#")]) if line.startswith("dump")]

def xdo(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)

def where(pid):
    """Resident kB by mapping: the GL driver's libraries, the heap, anonymous pages, the rest."""
    groups = collections.Counter()
    name = "?"
    for line in open(f"/proc/{pid}/smaps"):
        fields = line.split()
        if "-" in fields[0] and len(fields) >= 5:
            path = fields[5] if len(fields) > 5 else "[anonymous]"
            base = os.path.basename(path)
            name = next((k for k in ("libLLVM", "libgallium", "swrast", "libGL", "libSDL2", "libfontconfig", "libfreetype")
                         if k in base), None) or (path if path.startswith("[") else "other files")
        elif fields[0] == "Rss:":
            groups[name] += int(fields[1])
    return groups

for renderer in ("opengl", "software"):
    data = work / renderer; data.mkdir()
    env = dict(os.environ, SDL_RENDER_DRIVER=renderer)
    timing = work / f"{renderer}.time"
    game = subprocess.Popen(["/usr/bin/time", "-f", "%M", "-o", str(timing), binary, "--scene", "GameScene",
                             "--data-dir", str(data), "--window", "540x960", "--log-level", "error"], env=env)
    window = subprocess.run(["xdotool", "search", "--sync", "--name", "Letterloom"], capture_output=True, text=True).stdout.split()[0]
    pid = int(subprocess.run(["xdotool", "getwindowpid", window], capture_output=True, text=True).stdout)
    time.sleep(2)
    at = iter(centres)
    for words in plan:
        for _ in words:
            (x1, y1), (x2, y2) = next(at), next(at)
            xdo("mousemove", "--window", window, int(x1), int(y1), "mousedown", "1")
            for step in range(1, 7):
                xdo("mousemove", "--window", window, int(x1 + (x2 - x1) * step / 6), int(y1 + (y2 - y1) * step / 6))
                time.sleep(0.03)
            xdo("mouseup", "1")
            time.sleep(0.4)
        time.sleep(9)
        x, y = next(at)
        xdo("mousemove", "--window", window, int(x), int(y), "click", "1")
        time.sleep(3)
        for _, wait in optionals:
            centre = next(at)
            if centre is None: continue
            xdo("mousemove", "--window", window, int(centre[0]), int(centre[1]), "click", "1")
            time.sleep(wait + 0.5)
    groups = where(pid)
    subprocess.run(["kill", "-TERM", str(pid)])
    game.wait(timeout=30)
    peak = int(timing.read_text().split()[-1])
    record = json.loads((data / "gamedata.json").read_text())
    done = record["<LevelsCompleted>k__BackingField"] - 1
    print(f"{renderer}: {done} levels played; peak RSS {peak / 1024:.0f} MB; at the end {sum(groups.values()) / 1024:.0f} MB: " +
          ", ".join(f"{k} {v / 1024:.1f}" for k, v in groups.most_common(8)))
PY
