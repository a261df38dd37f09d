"""Body of full_disk.sh: runs inside the private mount namespace, with
FOLDER a fresh small tmpfs."""
import hashlib, json, os, pathlib, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from letterloom_driver import KEY, Game, drag_command, found, seed_folder, to_find

GAME, folder = sys.argv[1], pathlib.Path(sys.argv[2])
MESSAGE = "The device is full: progress cannot be saved."
data = folder / "data"
seed_folder(data)


def play_finds(game, count):
    for _ in range(count):
        todo = to_find(game.records("level"))
        if len(todo) <= 1:
            return
        game.send(drag_command(todo[0]))
        game.send("seconds 0.3")


def toasts(game):
    """How many toasts show the message now."""
    tree = game.send("dump")["tree"]
    return json.dumps(tree, ensure_ascii=False).count(MESSAGE)


# A session with room to save: a few finds on disk.
game = Game(GAME, data, "--scene", "GameScene", "--ads", "nofill")
game.send("seconds 1.5")
play_finds(game, 2)
before = found(game.records("level"))
assert game.quit() == 0, "the session with room did not quit cleanly"
assert before, "nothing was found in the first session"

# Fill the disk to the last byte.
with open(folder / "filler", "wb", buffering=0) as filler:
    try:
        while True:
            filler.write(b"\0" * 4096)
            filler.flush()
    except OSError:
        pass
    try:
        while True:
            filler.write(b"\0")
            filler.flush()
    except OSError:
        pass
saved = {p.name: hashlib.sha256(p.read_bytes()).hexdigest() for p in data.iterdir() if p.is_file()}
assert "gamedata.json" in saved and "levelData.json" in saved, sorted(saved)

errors = open(folder.parent / f"{folder.name}-errors.txt", "w")
game = Game(GAME, data, "--scene", "GameScene", "--ads", "nofill", stderr=errors)
game.send("seconds 1.5")
level = game.records("level")
assert found(level) == before, f"the relaunch on a full disk lost finds: {sorted(before - found(level))}"
seen, shown_at = 0, []
for step in range(40):
    todo = to_find(game.records("level"))
    if len(todo) > 1 and step % 4 == 0:
        game.send(drag_command(todo[0]))  # each find tries to save, and fails
    game.send("seconds 0.5")
    now = toasts(game)
    if now and not seen:
        shown_at.append(step)
    assert now <= 1, f"{now} toasts at once"
    if now and seen == 0:
        seen = 1
    elif not now and seen == 1:
        seen = 2  # it has gone
    elif now and seen == 2:
        raise AssertionError(f"the message came back at step {step}")
assert seen, "the player was never told that progress cannot be saved"
finds_in_memory = found(game.records("level"))
assert finds_in_memory > before, "no find was made on the full disk: the game did not keep playing"
# The level completed too (its count of levels passed is a preference), then 20 s of play.
for word in to_find(game.records("level")):
    game.send(drag_command(word))
game.send("seconds 20")
status = game.quit()
errors.close()
log = (folder.parent / f"{folder.name}-errors.txt").read_text(errors="replace")
(folder.parent / f"{folder.name}-errors.txt").unlink()
prefs_failures = log.count("cannot write " + str(data / "prefs.json"))
assert 1 <= prefs_failures <= 60, f"{prefs_failures} failed writes of prefs.json in 40 s: retried every frame?"
assert status in (0, 1), f"quitting on a full disk ended with status {status}"
after = {p.name: hashlib.sha256(p.read_bytes()).hexdigest() for p in data.iterdir() if p.is_file() and p.suffix != ".tmp"}
changed = sorted(n for n in saved if after.get(n) != saved[n])
assert not changed, f"files changed or lost on the full disk: {changed}"
assert not any(p.suffix == ".tmp" for p in data.iterdir()), "a half-written temp file was left"

# Room again: the next session saves what it finds.
(folder / "filler").unlink()
game = Game(GAME, data, "--scene", "GameScene", "--ads", "nofill")
game.send("seconds 1.5")
assert found(game.records("level")) == before, "the old finds did not survive the full disk"
play_finds(game, 1)
game.send("seconds 0.5")
again = toasts(game)
assert game.quit() == 0
assert not again, "the message showed with room on the disk"
level = json.loads((data / "levelData.json").read_text())
assert found(level) > before, "with room again the find was not saved"
print(f"full disk: the game played on ({len(finds_in_memory - before)} finds and a level unsaved), said so once at "
      f"step {shown_at[0]}, {len(saved)} files intact, {prefs_failures} retries of prefs.json in 40 s")
