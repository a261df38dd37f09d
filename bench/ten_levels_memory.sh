#!/usr/bin/env bash
# Peak memory in a window after playing the first ten classic levels, with
# OpenGL (llvmpipe) and the software renderer, and where the memory lies at
# the end (resident pages by mapping, from /proc/PID/smaps).
#
# The game runs its automation protocol in a real 540 x 960 window under
# Xvfb (`--control --window`): every frame is drawn and presented by the
# window's renderer and paced to the display, as a player sees it. A fresh
# data folder, as on a first launch; the driver finds each word from the
# level's state and drags it, and answers whatever comes between levels
# (the win popup and its gift, the rating question, notices, the test
# network's interstitial ads) until the next level is on screen.
#   bench/ten_levels_memory.sh [letterloom binary] [levels] [renderers]
# renderers: "opengl software" by default. Each renderer's run prints the
# peak RSS (VmHWM), the levels the record counts, and the breakdown.
# BEFORE=<another letterloom binary> plays the same with that build first,
# renderer by renderer, so the two figures come from one run side by side.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
binary=${1:-$here/../build/release/app/letterloom}
levels=${2:-10}
renderers=${3:-opengl software}
. "$(dirname "$0")/private_display.sh"
python3 - "$binary" "$levels" "$work" "$here/../tests/scripts" "${BEFORE:-}" $renderers <<'PY'
import collections, os, pathlib, sys, time
binary, levels, work, driver = sys.argv[1], int(sys.argv[2]), pathlib.Path(sys.argv[3]), sys.argv[4]
builds = [("before", sys.argv[5]), ("now", binary)] if sys.argv[5] else [("", binary)]
sys.path.insert(0, driver)
from letterloom_driver import Game, KEY, drag_command, found, listed, tap_in_popup, to_find

# What a player taps between levels, the first one shown in the top popup.
ANSWERS = ("ButtonGetCoins", "ButtonNext", "ButtonGet", "ButtonConfirm", "ButtonContinue", "ButtonUndo", "ButtonClose")
AD_CLOSE = "TestAdvertisement/Backdrop/ButtonClose"


def status(pid):
    fields = {}
    for line in open(f"/proc/{pid}/status"):
        name, _, value = line.partition(":")
        fields[name] = value.split()
    return fields


def mapping_group(path):
    base = os.path.basename(path)
    if not path:
        return "anonymous"
    if path == "[heap]":
        return "heap (main arena)"
    if path.startswith("["):
        return "anonymous" if path.startswith("[anon") else "stack and kernel"
    if "libLLVM" in base:
        return "libLLVM"
    if any(k in base for k in ("libgallium", "_dri.so", "libGLX", "libGL.", "libEGL", "libglapi", "libGLdispatch",
                               "libdrm", "libgbm", "libxcb-glx", "libxshmfence", "libvulkan")):
        return "other Mesa"
    if "letterloom" in base:
        return "game binary"
    if base.endswith((".ttf", ".otf")):
        return "fonts"
    return "other mapped files"


def breakdown(pid):
    """Resident kB by group of mappings (smaps), and the smaps_rollup totals."""
    groups = collections.Counter()
    group = None
    for line in open(f"/proc/{pid}/smaps"):
        fields = line.split()
        if len(fields) >= 5 and "-" in fields[0] and ":" not in fields[0]:
            group = mapping_group(" ".join(fields[5:]) if len(fields) > 5 else "")
        elif fields[0] == "Rss:":
            groups[group] += int(fields[1])
    rollup = {}
    for line in open(f"/proc/{pid}/smaps_rollup"):
        fields = line.split()
        if fields[0].endswith(":") and len(fields) >= 2 and fields[1].isdigit():
            rollup[fields[0][:-1]] = int(fields[1])
    return groups, rollup


def answer_screen(g):
    """The advertisement over the game closed once it lets go; else the top popup answered."""
    ad = g.tree("TestAdvertisement")
    if ad is not None and ad.get("active", True):
        close = g.tree(AD_CLOSE)
        if close and close.get("active") and "rect" in close:
            g.answer(f"tap @{AD_CLOSE}")
        return
    panel = g.tree("Canvas/PopupPanel")
    shown = [c["name"] for c in (panel or {}).get("children", []) if c.get("active")]
    for button in ANSWERS if shown else ():
        if tap_in_popup(g, shown[-1], button):
            return


def play(g, count):
    """Plays `count` levels; the seconds of game time it took."""
    g.send("seconds 2")
    for number in range(count):
        level = g.records("level")
        start = (level.get("levelName"), tuple(w[KEY("Word")] for w in listed(level)))
        done = False
        for _ in range(300):
            level = g.records("level")
            if (level.get("levelName"), tuple(w[KEY("Word")] for w in listed(level))) != start:
                break
            todo = to_find(level)
            if g.scene() == "GameScene" and todo and not done and g.tree("TestAdvertisement") is None \
                    and not [c for c in (g.tree("Canvas/PopupPanel") or {}).get("children", []) if c.get("active")] \
                    and g.answer(drag_command(todo[0], 8)):
                g.send("seconds 0.3")
                if len(todo) == 1:
                    after = found(g.records("level"))
                    done = todo[0][KEY("Word")] in after or not after
                continue
            if g.scene() != "GameScene":
                g.send("load GameScene")
            g.send("seconds 0.5")
            answer_screen(g)
        else:
            raise SystemExit(f"level {number + 1} did not end (scene {g.scene()})")
    return g.send("seconds 1")["time"]


for renderer, (build, game) in [(r, b) for r in sys.argv[6:] for b in builds]:
    folder = work / f"{renderer}-{build}"
    folder.mkdir()
    env = dict(os.environ, SDL_RENDER_DRIVER=renderer)
    started = time.monotonic()
    g = Game(game, folder, "--window", "540x960", "--scene", "GameScene", "--log-level", "error", env=env)
    game_seconds = play(g, levels)
    pid = g.proc.pid
    fields = status(pid)
    peak, rss, threads = int(fields["VmHWM"][0]), int(fields["VmRSS"][0]), int(fields["Threads"][0])
    groups, rollup = breakdown(pid)
    # Each open font face holds its file open: how many faces (file and size) there are.
    fonts = collections.Counter()
    for fd in pathlib.Path(f"/proc/{pid}/fd").iterdir():
        try:
            target = os.path.basename(os.readlink(fd))
        except OSError:
            continue  # closed meanwhile
        if target.lower().endswith((".ttf", ".otf", ".ttc")):
            fonts[target] += 1
    played = g.records("gamedata")[KEY("LevelsCompleted")] - 1
    g.quit()
    mb = lambda kb: f"{kb / 1024:.1f}"
    print(f"{renderer}{' ' + build if build else ''}: {played} levels played ({game_seconds:.0f} s of game time, {time.monotonic() - started:.0f} s); "
          f"peak RSS (VmHWM) {mb(peak)} MB; at the end {mb(rss)} MB in {threads} threads")
    print(f"  font faces open: {sum(fonts.values())} (" + ", ".join(f"{k} {v}" for k, v in fonts.most_common()) + ")")
    print(f"  by mapping (MB): " + ", ".join(f"{k} {mb(v)}" for k, v in groups.most_common()))
    print(f"  smaps_rollup (MB): " + ", ".join(f"{k} {mb(rollup[k])}" for k in
                                                ("Rss", "Pss", "Shared_Clean", "Private_Clean", "Private_Dirty", "Anonymous")
                                                if k in rollup))
    sys.stdout.flush()
PY
