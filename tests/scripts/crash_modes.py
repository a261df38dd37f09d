"""Kills the game (SIGKILL) at seeded moments while it plays one mode, over
and over in one data folder, and checks after every kill that each file of
the folder parses, that no saved progress older than the write delay is
lost and that nothing is rolled back. Then checks that the relaunch reads
what was left on disk.

    python3 crash_modes.py GAME MODE KILLS [SEED]

MODE: classic, category, arcade, match, daily, wheel, wheelad (the wheel
with an ad network that fills: after the day's free spin, spins paid by a
rewarded ad, killed while the ad shows, while the spin it paid runs and
while its prize is saved). After every command
that can change progress the driver asks for the records held in memory (a
snapshot). On disk each saved value must then be one that memory held at the
latest snapshot at least the write delay before the kill, or later: never an
older one. A kill in the middle of a drag may also leave that drag's find
(values only ever grow from a find). Arcade runs and matches are not saved,
but what they paid (the match fee) must stay paid."""
import json, os, pathlib, random, shutil, sys, tempfile, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from letterloom_driver import (KEY, Game, GameEnded, PLAYER_KEYS, drag_command, found, player, read_folder,
                               seed_folder, tap_in_popup, to_find)

GAME, MODE, KILLS = sys.argv[1], sys.argv[2], int(sys.argv[3])
SEED = int(sys.argv[4]) if len(sys.argv) > 4 else int(os.environ.get("LETTERLOOM_KILL_SEED", "2203"))
WRITE_DELAY = 0.25
CATEGORY = "Mare"
DAY0 = 1710504000  # 15 March 2024, noon UTC
rng = random.Random(f"{MODE}-{SEED}")
folder = pathlib.Path(tempfile.mkdtemp(prefix=f"letterloom-kill-{MODE}-"))
WHEELS = ("wheel", "wheelad")
AD_CLOSE = "TestAdvertisement/Backdrop/ButtonClose"


def day_of(run):
    """The puzzle day each run plays: a few days in turn, so some are resumed and some completed."""
    return 1 + (run // 3) % 14


def extra_memory(game, run, completed):
    """The mode's own saved progress as memory holds it."""
    if MODE == "classic":
        level = game.records("level")
        return {"level": level["levelName"], "finds": frozenset(found(level))}
    if MODE == "category":
        c = game.records("category")
        return {"index": c[KEY("CurrentLevelIndex")], "completed": c[KEY("NumbersOfLevelCompleted")],
                "unlocked": c[KEY("IsCategoryUnlocked")]}
    if MODE == "daily" and (completed or game.scene() == "DailyPuzzleScene"):
        # The puzzle's finds are let go once it is complete: the drag of its last word says so.
        return {"day": "complete" if completed else frozenset(found(game.records("level")))}
    return {}


def extra_disk(files, run, known):
    if MODE == "classic":
        level = files.get("levelData.json", {})
        return {"level": level.get("levelName"), "finds": frozenset(found(level))}
    if MODE == "category":
        c = files.get(CATEGORY, {})
        return {"index": c.get(KEY("CurrentLevelIndex")), "completed": c.get(KEY("NumbersOfLevelCompleted")),
                "unlocked": c.get(KEY("IsCategoryUnlocked"))}
    if MODE == "daily" and "day" in known:
        d = day_of(run)
        name = f"{d}-3-2024"
        if name in files and files[name].get(KEY("NumberOfStars"), 0) > 0:
            return {"day": "complete"}
        level = files.get(f"dailyLevel-{name}", {}).get("level", {})
        return {"day": frozenset(found(level))}
    return {}


class Run:
    def __init__(self, game, run):
        self.game, self.run = game, run
        self.snaps = []  # (time, values)
        self.completed = False  # the level's last word was dragged

    def snap(self):
        values = {f"p:{k}": v for k, v in player(self.game.records("gamedata")).items()}
        values.update({f"x:{k}": v for k, v in extra_memory(self.game, self.run, self.completed).items()})
        self.snaps.append((time.monotonic(), values))

    def drag_one(self, steps=4):
        level = self.game.records("level")
        todo = to_find(level)
        if not todo:
            return False
        word = rng.choice(todo)
        self.game.send(drag_command(word, steps))
        after = found(self.game.records("level"))
        # The last word completes the level: the next level (or none) is in play at once.
        self.completed = self.completed or (len(todo) == 1 and (word[KEY("Word")] in after or not after))
        self.snap()
        return True

    def settle(self, seconds, spare=()):
        """Runs the clock in small steps, answering the popups a level's end brings
        (but those in `spare`, left open for more)."""
        for _ in range(int(seconds / 0.5)):
            self.game.send("seconds 0.5")
            shown = self.game.popups()
            if not shown or shown[-1] in spare:
                continue
            top = shown[-1]
            for button in ("ButtonGetCoins", "ButtonNext", "ButtonConfirm", "ButtonGet", "ButtonClose", "ButtonUndo"):
                if tap_in_popup(self.game, top, button):
                    self.snap()
                    break


def launch(run):
    options = ["--seed", str(SEED + run), "--ads", "fill" if MODE == "wheelad" else "nofill"]
    if MODE == "classic":
        options += ["--scene", "GameScene"]
    elif MODE == "category":
        options += ["--lang", "it", "--category", CATEGORY, "--scene", "GameCategoryScene"]
    elif MODE == "arcade":
        options += ["--scene", "GameArcadeScene"]
    elif MODE in ("match", *WHEELS):
        options += ["--scene", "HomeScene"]
    elif MODE == "daily":
        options += ["--scene", "CalendarScene"]
    return Game(GAME, folder, *options)


def enter(r):
    """Brings the run to the mode's screen; each step that pays or saves is snapped."""
    g = r.game
    if MODE == "daily":
        # A day completed once stays completed, however often it is played again.
        day_file = folder / f"{day_of(r.run)}-3-2024"
        r.completed = day_file.exists() and json.loads(day_file.read_text()).get(KEY("NumberOfStars"), 0) > 0
        g.send(f"clock {DAY0 + (day_of(r.run) - 15) * 86400}")
        g.send("load CalendarScene")
        g.send("seconds 1.5")
        g.send(f"tap @Canvas/SafeArea/CalendarCard/DayGrid/Day{day_of(r.run)}")
        g.send("seconds 2.5")
        if g.scene() != "DailyPuzzleScene":
            return False  # the day did not open (nothing to check but the files)
        g.send("seconds 1.2")
    elif MODE == "match":
        g.send("seconds 1")
        g.send("tap @Canvas/SafeArea/Modes/MatchButton")
        g.send("seconds 1")
        if not tap_in_popup(g, "PopupPlayMultiplayer", "ButtonConfirm"):
            return False
        r.snap()  # the fee, paid and saved at once
        g.send("seconds 9")
        if g.scene() != "MultiplayerScene":
            return False
        g.send("seconds 1.2")
    elif MODE in WHEELS:
        g.send(f"clock {DAY0 + r.run * 86400}")  # a new day each run: the wheel offers itself
        g.send("load HomeScene")
        g.send("seconds 1.5")
        if "WheelOfLuckPopup" not in g.popups():
            g.answer("tap @Canvas/SafeArea/Extras/WheelButton")
            g.send("seconds 1")
    else:
        g.send("seconds 1.5")
    r.snap()
    return True


def watch_spin_ad(r):
    """Taps the wheel's ad-paid spin and watches the ad until it lets go: True
    when its close button is there to be tapped (the reward comes with it)."""
    g = r.game
    if not tap_in_popup(g, "WheelOfLuckPopup", "ButtonSpinAd"):
        return False
    r.snap()
    for _ in range(30):
        g.send("seconds 0.5")
        close = g.tree(AD_CLOSE)
        if close and close.get("active") and "rect" in close:
            return True
    return False


def act(r):
    """One thing a player does in the mode."""
    g = r.game
    if MODE == "wheelad":
        # Each launch starts the day's spins afresh: the free one first, then ad-paid ones.
        if tap_in_popup(g, "WheelOfLuckPopup", "ButtonSpin"):
            r.snap()
        elif watch_spin_ad(r):
            g.send(f"tap @{AD_CLOSE}")
            r.snap()
            total["ad spins"] += 1
        else:
            return False
        g.send("seconds 6")
        r.snap()
        r.settle(2, spare=("WheelOfLuckPopup",))
        return True
    if MODE == "wheel":
        if tap_in_popup(g, "WheelOfLuckPopup", "ButtonSpin"):
            r.snap()
            g.send("seconds 6")
            r.snap()
            r.settle(2)
            return True
        return False
    if MODE in ("classic", "category", "arcade", "daily") and rng.random() < 0.25:
        # A hint (or in the arcade a freeze) is spent and saved at once.
        button = "WordListPanel/Countdown/FreezeButton" if MODE == "arcade" and rng.random() < 0.5 else "HelpBar/HelpButton"
        before = to_find(g.records("level"))
        if g.answer(f"tap @Canvas/SafeArea/{button}"):
            r.snap()
            g.send("seconds 2")  # a hint flies to its word before the word counts as found
            after = found(g.records("level"))
            r.completed = r.completed or (MODE != "arcade" and len(before) == 1
                                          and (before[0][KEY("Word")] in after or not after))
            r.snap()
    if not r.drag_one():
        r.settle(8)
        return False
    if not to_find(g.records("level")):
        r.settle(rng.choice([2, 6, 10]))
    return True


def check(r, killed_at, posted, files):
    assert "gamedata.json" in files or r.run == 0, f"run {r.run}: gamedata.json is missing"
    disk = {f"p:{k}": v for k, v in player(files.get("gamedata.json", {})).items()}
    disk.update({f"x:{k}": v for k, v in extra_disk(files, r.run, {k[2:] for k in r.snaps[-1][1] if k.startswith("x:")}).items()})
    if "gamedata.json" not in files:
        return 0
    old = max([i for i, (t, _) in enumerate(r.snaps) if killed_at - t >= WRITE_DELAY], default=0)
    checked = 0
    for key, value in disk.items():
        if key not in r.snaps[-1][1]:
            continue
        if key == "x:finds" and disk.get("x:level") != disk.get("p:currentLevelName"):
            continue  # a completed level's file, left until the next level is written: never read back
        allowed = [s[key] for _, s in r.snaps[old:]]
        checked += 1
        if value in allowed:
            continue
        numbers = [a for a in allowed if isinstance(a, (int, float)) and not isinstance(a, bool)]
        if isinstance(value, (int, float)) and numbers and min(numbers) <= value <= max(numbers):
            continue  # between two snapped values: a save made inside one command
        last = r.snaps[-1][1][key]
        if posted and (isinstance(value, int) and isinstance(last, int) and value >= last
                       or isinstance(value, frozenset) and isinstance(last, frozenset) and value >= last
                       or key in ("p:currentLevelName", "x:level", "x:day")
                       or key == "x:finds" and disk.get("x:level") != r.snaps[-1][1].get("x:level")):
            continue  # the drag under way when the process died
        raise AssertionError(f"{MODE} run {r.run}: {key} is {value!r} on disk; memory held {allowed!r} since "
                             f"{killed_at - r.snaps[old][0]:.3f} s before the kill (posted drag: {posted}; disk {disk}; last {r.snaps[-1][1]})")
    return checked


total = {"kills": 0, "files": 0, "values": 0, "actions": 0, "ad spins": 0, "kills in an ad": 0,
         "kills in an ad-paid spin": 0}
try:
    (folder / "gamedata.json").write_text(json.dumps({"_coins": 5000}))
    seed_folder(folder, prefs={"UserNickname": "Tester", "MiltiplayerLossInARaw": 1})
    # A whole player record on disk from the start, as an earlier session leaves it.
    first = Game(GAME, folder, "--frames", "1")
    record = first.records("gamedata")
    assert first.quit() == 0
    record.update({"_numberOfHintsAvailable": 50, "_numberOfFreezeHintsAvailable": 50})
    (folder / "gamedata.json").write_text(json.dumps(record))
    previous = None
    for run in range(KILLS):
        game = launch(run)
        r = Run(game, run)
        try:
            if previous is not None:
                relaunched = player(game.records("gamedata"))
                for k in ("_coins", "_numberOfHintsAvailable", "_numberOfFreezeHintsAvailable",
                          KEY("MaxLevelReachedInArcadeMode"), KEY("LevelsCompleted"), "starsOwned"):
                    assert relaunched[k] == previous[k], f"{MODE} run {run}: relaunched with {k} {relaunched[k]}, disk held {previous[k]}"
            if enter(r):
                for _ in range(rng.randint(1, 4)):
                    if not act(r):
                        break
                    total["actions"] += 1
        except GameEnded as error:
            raise AssertionError(f"{MODE} run {run}: {error}")
        if not r.snaps:
            r.snap()
        posted = False
        moment = rng.random()
        if MODE not in WHEELS and moment < 0.35 and game.scene() != "CalendarScene":
            # In the middle of the next drag (its find may be written as the process dies).
            todo = to_find(game.records("level"))
            if todo:
                game.post(drag_command(rng.choice(todo), rng.randint(2, 12)))
                posted = True
                time.sleep(rng.uniform(0.0, 0.03))
        elif MODE == "wheel" and moment < 0.5 and tap_in_popup(game, "WheelOfLuckPopup", "ButtonSpin"):
            game.post("seconds 6")  # the prize lands (and is saved) while the process dies
            posted = True
            time.sleep(rng.uniform(0.0, 0.1))
        elif MODE == "wheelad" and moment < 0.3 and tap_in_popup(game, "WheelOfLuckPopup", "ButtonSpinAd"):
            r.snap()
            game.post("seconds 3")  # the ad on screen: nothing is paid yet
            total["kills in an ad"] += 1
            time.sleep(rng.uniform(0.0, 0.1))
        elif MODE == "wheelad" and moment < 0.7 and watch_spin_ad(r):
            # The ad let go: its reward spins the wheel, whose prize lands (and is
            # saved) while the process dies.
            game.post(f"tap @{AD_CLOSE}")
            game.post("seconds 6")
            posted = True
            total["kills in an ad-paid spin"] += 1
            time.sleep(rng.uniform(0.0, 0.15))
        else:
            time.sleep(rng.choice([rng.uniform(0.0, 0.01), rng.uniform(0.0, 2 * WRITE_DELAY)]))
        killed_at = time.monotonic()
        game.kill()
        total["kills"] += 1
        files = read_folder(folder)
        total["files"] += len(files)
        total["values"] += check(r, killed_at, posted, files)
        previous = player(files.get("gamedata.json", {}))
    # A clean quit writes everything.
    game = launch(KILLS)
    r = Run(game, KILLS)
    enter(r)
    act(r)
    r.snap()
    # 1: a tap on a popup that had gone (the session goes on); anything else is a failure.
    assert game.quit() in (0, 1), "the game did not quit cleanly"
    files = read_folder(folder)
    mem = r.snaps[-1][1]
    on_disk = player(files["gamedata.json"])
    for k in PLAYER_KEYS:
        if MODE == "arcade" and k == KEY("MaxLevelReachedInArcadeMode"):
            # Leaving the run (quitting ends it) records the level it reached.
            assert on_disk[k] >= mem[f"p:{k}"], f"arcade: after quitting the best is {on_disk[k]}, below {mem[f'p:{k}']}"
            continue
        assert on_disk[k] == mem[f"p:{k}"], f"{MODE}: after quitting {k} is {on_disk[k]}, memory held {mem[f'p:{k}']}"
    if MODE == "wheelad":
        # Not one of these may be left out by a change of the popup or the ad network.
        for what in ("ad spins", "kills in an ad", "kills in an ad-paid spin"):
            assert total[what] > 0, f"wheelad: no {what} in {KILLS} runs"
        print(f"wheelad: {total['ad spins']} ad-paid spins played, {total['kills in an ad']} kills while an ad showed, "
              f"{total['kills in an ad-paid spin']} while the spin it paid ran or saved its prize")
    print(f"{MODE} seed {SEED}: {total['kills']} kills, {total['actions']} actions, {total['files']} files parsed, "
          f"{total['values']} saved values checked, 0 lost; on disk at the end: {on_disk['_coins']} coins, "
          f"{on_disk['_numberOfHintsAvailable']} hints, {on_disk['_numberOfFreezeHintsAvailable']} freezes (from 5000, 50, 50)")
finally:
    shutil.rmtree(folder, ignore_errors=True)
