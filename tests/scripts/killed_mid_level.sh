#!/usr/bin/env bash
# Plays classic levels through the automation protocol and kills the game
# (SIGKILL) at seeded pseudo-random moments after finds, over and over in one
# data folder. After every kill the save files must parse, and every find
# made longer ago than the write delay must be on disk: the found word in
# "levelData.json", or the level counted as completed in "gamedata.json".
# Each relaunch must resume those finds.
# LETTERLOOM_KILL_SEED picks another sequence of moments.
set -euo pipefail
game="$1"
python3 - "$game" <<'PY'
import json, os, pathlib, random, shutil, subprocess, sys, tempfile, time

GAME = sys.argv[1]
SEED = int(os.environ.get("LETTERLOOM_KILL_SEED", "1108"))
KILLS = 24
WRITE_DELAY = 0.25  # seconds: a find older than this is on disk
GRID = "@Canvas/SafeArea/GridArea/GridPanel/Grid/Cell_"
CARD = "Canvas/PopupPanel/PopupVictory/SafeArea/Frame/Card"
NEXT = f"@{CARD}/ButtonNext"
# Opens once after two completed levels; with no ads to fill, its confirm shows nothing.
ADS_NOTICE = "@Canvas/PopupPanel/PopupInfoAds/SafeArea/Frame/Card/ButtonConfirm"
RATING_NOT_NOW = "@Canvas/PopupPanel/PopupRating/SafeArea/Frame/Card/Buttons/Row/ButtonUndo"
KEY = lambda name: f"<{name}>k__BackingField"

rng = random.Random(SEED)
folder = pathlib.Path(tempfile.mkdtemp(prefix="letterloom-kill-"))


class Game:
    def __init__(self):
        self.proc = subprocess.Popen([GAME, "--control", "--scene", "GameScene", "--ads", "nofill", "--data-dir", str(folder)], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)

    def send(self, command, wait=True):
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        if not wait:
            return None
        line = self.proc.stdout.readline()
        assert line, f"the game ended while answering {command!r}"
        answer = json.loads(line)
        assert answer.get("ok"), f"{command!r} failed: {answer}"
        return answer

    def answer(self, command):
        """Sends a command that may fairly fail (a popup that is not there) and says whether it worked."""
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        line = self.proc.stdout.readline()
        assert line, f"the game ended while answering {command!r}"
        return bool(json.loads(line).get("ok"))

    def tree(self, path):
        """The dump of an object, or None while it is not there."""
        self.proc.stdin.write(f"dump {path}\n")
        self.proc.stdin.flush()
        answer = json.loads(self.proc.stdout.readline())
        return answer["tree"] if answer.get("ok") else None

    def level(self):
        return self.send("records level")["records"]["level"]

    def kill(self):
        self.proc.kill()
        self.proc.wait()
        self.proc.stdin.close()
        self.proc.stdout.close()


def words_found(level):
    return {w[KEY("Word")] for w in level[KEY("WordsFound")]}


def cell(coordinate):
    return f"{GRID}{int(coordinate['x'])}_{int(coordinate['y'])}"


def read_saves():
    """Both files (and their backups) must parse whenever the game dies."""
    saves = {}
    for name in ("gamedata.json", "levelData.json", "gamedata.json.bak", "levelData.json.bak"):
        path = folder / name
        if not path.exists():
            continue
        text = path.read_text()
        try:
            saves[name] = json.loads(text)
        except json.JSONDecodeError as error:
            raise AssertionError(f"{name} does not parse after a kill: {error}: {text[:200]!r}")
        assert isinstance(saves[name], dict), f"{name} is not an object"
    for name in ("gamedata.json.corrupt", "levelData.json.corrupt"):
        assert not (folder / name).exists(), f"{name} appeared: a save was damaged"
    return saves


# What the last kill left on disk: levels completed, the current level and its saved finds.
base = {"completed": 1, "level": None, "words": set()}  # the shipped record counts from 1
total_finds = total_completions = 0
try:
    for run in range(KILLS):
        game = Game()
        game.send("frames 70")
        # The rating question opens after the opening at a few level counts: "not now".
        game.send("seconds 1")
        if game.answer(f"tap {RATING_NOT_NOW}"):
            game.send("seconds 1")
        level = game.level()
        lost = base["words"] - words_found(level) if level["levelName"] == base["level"] else set()
        assert not lost, f"run {run}: {sorted(lost)} saved but not resumed"

        # Finds of this run in the order they were answered: (time, level name, word, completes the level).
        finds = []
        for _ in range(rng.randint(1, 3)):
            listed = [w for w in level[KEY("Words")] if w[KEY("Availability")] != 0]
            todo = [w for w in listed if w[KEY("Word")] not in words_found(level)]
            word = rng.choice(todo)
            coordinates = word[KEY("CoordinatesdInGrid")]
            game.send(f"drag {cell(coordinates[0])} {cell(coordinates[-1])} 4")
            completes = len(todo) == 1
            finds.append((time.monotonic(), level["levelName"], word[KEY("Word")], completes))
            if completes:
                # The win popup's stars land, and a full bar's gift is collected,
                # before its next button grows in (from scale 0).
                for _ in range(30):
                    game.send("seconds 1")
                    button = game.tree(f"{CARD}/ButtonNext")
                    if button is None:
                        continue
                    if "scale" not in button:
                        break
                    gift = game.tree(f"{CARD}/GiftView")
                    collect = next(c for c in gift["children"] if c["name"] == "ButtonGetCoins")
                    if "scale" not in gift and collect.get("interactable"):
                        game.answer(f"tap @{CARD}/GiftView/ButtonGetCoins")
                game.send(f"tap {NEXT}")
                game.send("seconds 2.5")
                if game.answer(f"tap {ADS_NOTICE}"):
                    game.send("seconds 1")
                game.send("seconds 1")
                if game.answer(f"tap {RATING_NOT_NOW}"):
                    game.send("seconds 1")
            level = game.level()
            assert completes or word[KEY("Word")] in words_found(level), \
                f"run {run}: dragging {word[KEY('Word')]} found nothing"

        # The moment of death: soon after the last find (maybe while it is written),
        # or in the middle of the next drag.
        if rng.random() < 0.3:
            game.send("drag 100 100 900 900 30", wait=False)
            time.sleep(rng.uniform(0.0, 0.02))
        else:
            time.sleep(rng.choice([rng.uniform(0.0, 0.01), rng.uniform(0.0, 2 * WRITE_DELAY)]))
        killed_at = time.monotonic()
        game.kill()
        total_finds += len(finds)
        total_completions += sum(1 for f in finds if f[3])

        saves = read_saves()
        assert "gamedata.json" in saves and "levelData.json" in saves, f"run {run}: a save file is missing"
        player, in_play = saves["gamedata.json"], saves["levelData.json"]
        on_disk = player[KEY("LevelsCompleted")]
        old = [f for f in finds if killed_at - f[0] >= WRITE_DELAY]
        completed = base["completed"] + sum(1 for f in old if f[3])
        most = base["completed"] + sum(1 for f in finds if f[3])
        assert completed <= on_disk <= most, f"run {run}: {on_disk} levels completed on disk, expected {completed} to {most}"
        if on_disk == completed:
            # No later completion landed, so the level of the old finds is still the one in play
            # (unless the last of them completed it: the next level may not be written yet).
            last_completion = max((i for i, f in enumerate(old) if f[3]), default=-1)
            since = old[last_completion + 1:]
            name = since[-1][1] if since else (base["level"] if last_completion < 0 else None)
            expected = {f[2] for f in since} | (base["words"] if last_completion < 0 else set())
            if name is not None:
                assert player["currentLevelName"] == name, \
                    f"run {run}: current level {player['currentLevelName']}, expected {name}"
            if expected:
                assert in_play["levelName"] == name, f"run {run}: levelData.json holds {in_play['levelName']}, expected {name}"
                missing = expected - words_found(in_play)
                assert not missing, \
                    f"run {run}: {sorted(missing)} found more than {WRITE_DELAY} s before the kill but not saved"
        base = {"completed": on_disk, "level": player["currentLevelName"],
                "words": words_found(in_play) if in_play["levelName"] == player["currentLevelName"] else set()}

    # Quitting writes everything before the process ends, however recent.
    game = Game()
    game.send("frames 70")
    # A question the relaunch opens (the rating prompt at some level counts) is
    # answered first; looked up in the panel, since a failed tap would make the
    # session's exit status fail.
    game.send("seconds 1")
    canvas = game.send("dump Canvas")["tree"]
    panel = next((child for child in canvas.get("children", []) if child["name"] == "PopupPanel"), {})
    if any(child["name"] == "PopupRating" for child in panel.get("children", [])):
        game.send(f"tap {RATING_NOT_NOW}")
        game.send("seconds 1")
    level = game.level()
    todo = [w for w in level[KEY("Words")] if w[KEY("Availability")] != 0 and w[KEY("Word")] not in words_found(level)]
    coordinates = todo[0][KEY("CoordinatesdInGrid")]
    game.send(f"drag {cell(coordinates[0])} {cell(coordinates[-1])} 4")
    game.send("quit")
    assert game.proc.wait(timeout=30) == 0, "the game did not quit cleanly"
    saves = read_saves()
    if len(todo) == 1:
        assert saves["gamedata.json"][KEY("LevelsCompleted")] == base["completed"] + 1, "the completion was not saved"
    else:
        assert saves["levelData.json"]["levelName"] == level["levelName"]
        assert todo[0][KEY("Word")] in words_found(saves["levelData.json"]), "the last find before quitting was not saved"

    print(f"seed {SEED}: {KILLS} kills, {total_finds} finds, {total_completions} levels completed")
finally:
    shutil.rmtree(folder, ignore_errors=True)
PY
