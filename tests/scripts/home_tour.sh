#!/usr/bin/env bash
# The home screen as the hub, from a fresh data folder, through the automation
# protocol: home -> tutorial -> arcade -> home -> a classic level -> home ->
# settings. Words are dragged from the level record's own coordinates, and
# every step checks the scene it lands in. A build without the tutorial or the
# arcade scene cannot make the tour: the test is skipped (77) and says why.
# Usage: home_tour.sh <letterloom>
set -euo pipefail
game="$1"
python3 - "$game" <<'PY'
import json, pathlib, subprocess, sys, tempfile

GAME = sys.argv[1]
GRID = "@Canvas/SafeArea/GridArea/GridPanel/Grid/Cell_"
KEY = lambda name: f"<{name}>k__BackingField"
MODES = "@Canvas/SafeArea/Modes/"
folder = pathlib.Path(tempfile.mkdtemp(prefix="letterloom-tour-"))
proc = subprocess.Popen([GAME, "--control", "--ads", "nofill", "--data-dir", str(folder)], stdin=subprocess.PIPE,
                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)


def send(command, must=True):
    proc.stdin.write(command + "\n")
    proc.stdin.flush()
    line = proc.stdout.readline()
    assert line, f"the game ended while answering {command!r}"
    answer = json.loads(line)
    if must:
        assert answer.get("ok"), f"{command!r} failed: {answer}"
    return answer


def active():
    return send("scenes")["active"]


def expect_scene(name, step):
    assert active() == name, f"{step}: in {active()}, expected {name}"


def top_popup():
    tree = send("dump Canvas/PopupPanel", must=False)
    if not tree.get("ok"):
        return None
    children = [c for c in tree["tree"].get("children", []) if c.get("active")]
    return children[-1]["name"] if children else None


def play_level(step, most=None):
    """Drags the listed words still to find (at most `most`), as the level record places them."""
    level = send("records level")["records"]["level"]
    found = {w[KEY("Word")] for w in level[KEY("WordsFound")]}
    todo = [w for w in level[KEY("Words")] if w[KEY("Availability")] != 0 and w[KEY("Word")] not in found]
    assert todo, f"{step}: no word to find"
    for word in todo[:most]:
        cells = word[KEY("CoordinatesdInGrid")]
        first, last = cells[0], cells[-1]
        send(f"drag {GRID}{int(first['x'])}_{int(first['y'])} {GRID}{int(last['x'])}_{int(last['y'])} 6")
        send("seconds 0.5")
    send("seconds 4")


def leave_to_home(step):
    """The back key asks; its yes (the undo button) leaves."""
    send("back")
    popup = top_popup()
    assert popup == "PopupGeneric", f"{step}: the back key showed {popup}"
    send("tap @Canvas/PopupPanel/PopupGeneric/SafeArea/Frame/Card/Buttons/ButtonUndo")
    send("seconds 2.5")
    expect_scene("HomeScene", step)


try:
    registered = set(send("scenes")["scenes"])
    missing = {"TutorialScene", "GameArcadeScene"} - registered
    if missing:
        print(f"home_tour: skipped, this build has no {', '.join(sorted(missing))}")
        sys.exit(77)

    send("frames 70")
    expect_scene("HomeScene", "start")
    assert top_popup() == "PrivacyPopup", "a new player is shown the privacy notice"
    send("tap @Canvas/PopupPanel/PrivacyPopup/SafeArea/Frame/Card/Buttons/Row/ButtonConfirm")
    send("seconds 1")
    send(f"tap {MODES}ClassicButton")
    send("seconds 1")
    assert top_popup() == "PopupGenericSingleButton", "a locked mode explains itself"
    send("back")
    send("seconds 1")

    # The first arcade press is the tutorial; its level done, it leads on.
    send(f"tap {MODES}ArcadeButton")
    send("seconds 2")
    expect_scene("TutorialScene", "arcade button")
    play_level("tutorial")
    send("seconds 3")
    for _ in range(3):
        if active() != "TutorialScene":
            break
        popup = top_popup()
        if popup:
            send(f"tap @Canvas/PopupPanel/{popup}/SafeArea/Frame/Card/ButtonNext", must=False)
        send("seconds 3")
    if active() == "HomeScene":
        send(f"tap {MODES}ArcadeButton")
        send("seconds 3")
    expect_scene("GameArcadeScene", "after the tutorial")
    prefs = send("prefs")["prefs"]
    assert prefs.get("PlayerPlayedArcadeMode") == 1, "entering arcade opens classic and matches"
    for name in ("PopupPushN",):
        if top_popup() == name:
            send(f"tap @Canvas/PopupPanel/{name}/SafeArea/Frame/Card/Buttons/Row/ButtonUndo")
            send("seconds 1")
    leave_to_home("arcade")

    tree = send(f"dump {MODES[1:]}ClassicButton")["tree"]
    assert not any(c["name"] == "Lock" for c in tree.get("children", [])), "classic is open now"
    send(f"tap {MODES}ClassicButton")
    send("seconds 2.5")
    expect_scene("GameScene", "classic button")
    send("seconds 1.5")
    play_level("classic", most=1)
    level = send("records level")["records"]["level"]
    assert level[KEY("WordsFound")], "the word dragged in the classic level was found"
    leave_to_home("classic")

    send("tap @Canvas/SafeArea/TopBar/GearButton")
    send("seconds 1")
    assert top_popup() == "PopupSettings", "the gear opens the settings"
    send("back")
    send("seconds 1")
    assert top_popup() is None, "the back key closes the settings"
    print("home_tour: home, tutorial, arcade, home, classic, home, settings")
finally:
    proc.stdin.close()
    proc.wait(timeout=10)
PY
