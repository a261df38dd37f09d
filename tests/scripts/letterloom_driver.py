"""Plays Letterloom through the automation protocol (docs/automation.md), for
the script tests that kill the game or play it for a long time.

Knows the screens' object paths, how to find the words of the level in play
from the shared records, and how to answer the popups a player meets."""
import json, os, pathlib, subprocess, time

KEY = lambda name: f"<{name}>k__BackingField"
GRID = "@Canvas/SafeArea/GridArea/GridPanel/Grid/Cell_"
PANEL = "Canvas/PopupPanel"
# The player record's values that a kill must never roll back.
PLAYER_KEYS = ("_coins", "_numberOfHintsAvailable", "_numberOfFreezeHintsAvailable",
               KEY("MaxLevelReachedInArcadeMode"), KEY("LevelsCompleted"), "starsOwned", "currentLevelName")
# Notices a first launch shows, answered before a session starts.
QUIET_PREFS = {"FirstInterstitialShowed": 1, "PrivacySeen": 1, "PlayerPlayedArcadeMode": 1}


class GameEnded(Exception):
    pass


class Game:
    def __init__(self, binary, folder, *options, stderr=subprocess.DEVNULL, env=None):
        self.proc = subprocess.Popen([binary, "--control", "--data-dir", str(folder), *options], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=stderr, text=True, encoding="utf-8", bufsize=1,
                                     env=env)

    def raw(self, command):
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        line = self.proc.stdout.readline()
        if not line:
            raise GameEnded(f"the game ended while answering {command!r} (status {self.proc.poll()})")
        return json.loads(line)

    def send(self, command):
        answer = self.raw(command)
        assert answer.get("ok"), f"{command!r} failed: {answer}"
        return answer

    def answer(self, command):
        """A command that may fairly fail (a popup that is not there): whether it worked."""
        return bool(self.raw(command).get("ok"))

    def post(self, command):
        """Sends without waiting for the answer (the game is killed while it runs)."""
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()

    def tree(self, path):
        answer = self.raw(f"dump {path}")
        return answer["tree"] if answer.get("ok") else None

    def records(self, name=None):
        """All shared records, or the one named."""
        records = self.send("records" + (f" {name}" if name else ""))["records"]
        return records[name] if name else records

    def scene(self):
        return self.send("scenes")["active"]

    def popups(self):
        """Names of the popups shown, the newest last."""
        panel = self.tree(PANEL)
        return [c["name"] for c in (panel or {}).get("children", []) if c.get("active")]

    def kill(self):
        self.proc.kill()
        self.proc.wait()
        self.proc.stdin.close()
        self.proc.stdout.close()

    def quit(self, timeout=60):
        self.post("quit")
        try:
            self.proc.stdout.read()
        except ValueError:
            pass
        return self.proc.wait(timeout=timeout)


def found(level):
    return {w[KEY("Word")] for w in level.get(KEY("WordsFound"), [])}


def listed(level):
    return [w for w in level.get(KEY("Words"), []) if w[KEY("Availability")] != 0]


def to_find(level):
    done = found(level)
    return [w for w in listed(level) if w[KEY("Word")] not in done]


def cell(c):
    return f"{GRID}{int(c['x'])}_{int(c['y'])}"


def drag_command(word, steps=4):
    cells = word[KEY("CoordinatesdInGrid")]
    return f"drag {cell(cells[0])} {cell(cells[-1])} {steps}"


def find_node(node, name):
    if node.get("name") == name:
        return node
    for child in node.get("children", []):
        hit = find_node(child, name)
        if hit:
            return hit
    return None


def tap_in_popup(game, popup, button):
    """Taps the first object named `button` inside the popup when it is shown,
    full size and enabled; False when there is none such."""
    tree = game.tree(f"{PANEL}/{popup}")
    node = find_node(tree, button) if tree else None
    if not node or not node.get("active", True) or "rect" not in node or node.get("interactable") is False:
        return False
    if "scale" in node:
        return False  # still popping in (or out)
    x, y, w, h = node["rect"]
    return game.answer(f"tap {x + w / 2} {y + h / 2}")


def read_folder(folder):
    """Every file of the data folder parsed; an AssertionError names one that does not."""
    files = {}
    for path in sorted(pathlib.Path(folder).iterdir()):
        if path.is_dir() or path.suffix == ".tmp":
            continue  # a temp is the write under way, never read back
        text = path.read_text(encoding="utf-8")
        if path.suffix == ".jsonl":
            # The analytics queue: one event a line, appended.
            for number, line in enumerate(text.splitlines(), 1):
                try:
                    json.loads(line)
                except json.JSONDecodeError as error:
                    raise AssertionError(f"{path.name} line {number} does not parse: {error}: {line[:200]!r}")
            continue
        try:
            files[path.name] = json.loads(text)
        except json.JSONDecodeError as error:
            raise AssertionError(f"{path.name} does not parse: {error}: {text[:200]!r}")
        assert isinstance(files[path.name], dict), f"{path.name} is not an object"
    for name in files:
        assert not name.endswith(".corrupt"), f"{name} appeared: a save was damaged"
    return files


def player(record):
    return {k: record.get(k) for k in PLAYER_KEYS}


def seed_folder(folder, gamedata=None, prefs=None):
    folder = pathlib.Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    if gamedata is not None:
        (folder / "gamedata.json").write_text(json.dumps(gamedata))
    (folder / "prefs.json").write_text(json.dumps({**QUIET_PREFS, **(prefs or {})}))
