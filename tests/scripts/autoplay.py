"""Plays levels through the automation protocol, round after round across
the modes (classic, category, arcade, daily puzzle), as a player would:
the words found from the level's state, a hint asked for on some levels,
the hidden-words popup opened and closed, every popup at a level's end
answered (gifts collected, next, notices confirmed), rewarded ads taken
where the ad network offers them. Each mode is one long process; its peak
memory is read from /proc at every report, so a leak shows as growth after
the warm-up.

    python3 autoplay.py GAME LEVELS [REPORT_EVERY] [SEED]

LETTERLOOM_SOAK_MODES (a comma-separated list) plays only those modes;
LETTERLOOM_SOAK_FIRST_DAY starts the daily session that many days into its
run of days (to reach a late stretch of the calendar at once).

Fails on any failed command the driver did not expect, on a game that ends
or on a sanitizer report. Every session ends with the protocol's quit, even
after another one failed, so the leak check at exit runs too; each game's
error output is searched at every report and after its quit."""
import calendar, datetime, os, pathlib, random, shutil, sys, tempfile, threading, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from letterloom_driver import Game, GameEnded, KEY, drag_command, found, listed, seed_folder, tap_in_popup, to_find

GAME, LEVELS = sys.argv[1], int(sys.argv[2])
EVERY = int(sys.argv[3]) if len(sys.argv) > 3 else 100
SEED = int(sys.argv[4]) if len(sys.argv) > 4 else 5
lock = threading.Lock()  # the sessions play side by side, one thread each
counts = {"ads closed": 0, "offers taken": 0, "popups answered": 0, "hints asked": 0, "drags": 0}
work = pathlib.Path(tempfile.mkdtemp(prefix="letterloom-soak-"))
ANSWERS = ("ButtonGetCoins", "ButtonNext", "ButtonGet", "ButtonConfirm", "ButtonClose", "ButtonUndo", "ButtonContinue")
# Rewarded offers at a level's end, taken now and then (each is an ad to watch).
OFFERS = ("ButtonDoubleStars", "ButtonDoubleCoins", "ButtonDouble")
AD_CLOSE = "TestAdvertisement/Backdrop/ButtonClose"
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "runtime error:", "ERROR: LeakSanitizer")
# Each mode plays against another outcome of the test ad network.
MODES = {
    "classic": ["--scene", "GameScene", "--ads", "fill"],
    "category": ["--lang", "it", "--category", "Mare", "--scene", "GameCategoryScene", "--ads", "slow"],
    "arcade": ["--scene", "GameArcadeScene", "--ads", "fail"],
    "daily": ["--scene", "CalendarScene", "--ads", "offline"],
    "match": ["--scene", "HomeScene", "--ads", "nofill"],
}
if os.environ.get("LETTERLOOM_SOAK_MODES"):
    MODES = {m: MODES[m] for m in os.environ["LETTERLOOM_SOAK_MODES"].split(",")}
PLAY_SCENE = {"classic": "GameScene", "category": "GameCategoryScene", "arcade": "GameArcadeScene",
              "daily": "DailyPuzzleScene", "match": "MultiplayerScene"}


def calendar_day(n):
    """(year, month, day) of the n-th day from 1 January 2020."""
    day = datetime.date(2020, 1, 1) + datetime.timedelta(days=n)
    return day.year, day.month, day.day


def memory(pid):
    """(resident kB, peak resident kB) of the process."""
    fields = {}
    for line in pathlib.Path(f"/proc/{pid}/status").read_text().splitlines():
        name, _, value = line.partition(":")
        fields[name] = value.strip()
    return int(fields["VmRSS"].split()[0]), int(fields["VmHWM"].split()[0])


class Session:
    def __init__(self, mode):
        self.mode = mode
        self.rng = random.Random(f"{mode}-{SEED}")
        folder = work / mode
        seed_folder(folder, gamedata={"_coins": 100000},
                    prefs={"UserNickname": "Soak", "MiltiplayerLossInARaw": 1} if mode == "match" else None)
        self.err = open(work / f"{mode}.err", "w")
        self.game = Game(GAME, folder, "--seed", str(SEED), *MODES[mode], stderr=self.err)
        self.game.send("seconds 1.5")
        self.levels = 0
        self.scene = PLAY_SCENE[mode]
        self.days = int(os.environ.get("LETTERLOOM_SOAK_FIRST_DAY", "0"))
        self.begin()

    def begin(self):
        """Brings a level of the mode on screen."""
        g = self.game
        for _ in range(3):
            if g.scene() == self.scene:
                return
            if self.mode == "daily":
                # Every day of one month after another from January 2020 (month ends,
                # leap days and year ends too), the clock on the month's last day so
                # that none is still to come: each is a fresh puzzle.
                year, month, day = calendar_day(self.days)
                self.days += 1
                last = calendar.monthrange(year, month)[1]
                g.send(f"clock {year:04d}-{month:02d}-{last:02d}T12:00:00Z")
                g.send("load CalendarScene")
                g.send("seconds 1.5")
                g.answer(f"tap @Canvas/SafeArea/CalendarCard/DayGrid/Day{day}")
                g.send("seconds 2.5")
            elif self.mode == "match":
                if not (tap_in_popup(g, "PopupPlayMultiplayer", "ButtonConfirm")):
                    g.send("load HomeScene")
                    g.send("seconds 1")
                    g.answer("tap @Canvas/SafeArea/Modes/MatchButton")
                    g.send("seconds 1")
                    tap_in_popup(g, "PopupPlayMultiplayer", "ButtonConfirm")
                g.send("seconds 9")
            else:
                g.send(f"load {self.scene}")
                g.send("seconds 1.5")
        assert g.scene() == self.scene, f"{self.mode}: no level came on screen ({g.scene()}, popups {g.popups()})"
        g.send("seconds 1.2")

    def answer_screen(self):
        """An ad over the game is closed once it lets go; else the top popup is answered."""
        g = self.game
        ad = g.tree("TestAdvertisement")
        if ad is not None and ad.get("active", True):
            close = g.tree(AD_CLOSE)
            if close and close.get("active") and "rect" in close:
                closed = g.answer(f"tap @{AD_CLOSE}")
                with lock:
                    counts["ads closed"] += closed
            return
        shown = g.popups()
        if not shown:
            return
        if self.rng.random() < 0.3:
            for offer in OFFERS:
                if tap_in_popup(g, shown[-1], offer):
                    with lock:
                        counts["offers taken"] += 1
                    return
        for button in ANSWERS:
            if tap_in_popup(g, shown[-1], button):
                with lock:
                    counts["popups answered"] += 1
                return

    @staticmethod
    def signature(level):
        """Tells one level from the next (arcade levels all share one name)."""
        return level.get("levelName"), tuple(w[KEY("Word")] for w in listed(level))

    def play_level(self):
        g = self.game
        start = self.signature(g.records("level"))
        if self.rng.random() < 0.2:
            asked = g.answer("tap @Canvas/SafeArea/HelpBar/HelpButton")  # a hint, when there is one
            with lock:
                counts["hints asked"] += asked
            g.send("seconds 0.5")
        if self.rng.random() < 0.05 and g.answer("tap @Canvas/SafeArea/TopBar/CoinsForAdButton"):
            g.send("seconds 0.5")  # the coin pill's rewarded ad, when one is there
        if self.rng.random() < 0.1 and g.answer("tap @Canvas/SafeArea/HelpBar/HiddenWordsButton"):
            g.send("seconds 0.8")
            for popup in g.popups():
                tap_in_popup(g, popup, "ButtonClose") or tap_in_popup(g, popup, "ButtonConfirm")
            g.send("seconds 0.8")
        done = False
        for _ in range(150):
            if g.scene() != self.scene and not g.popups() and g.tree("TestAdvertisement") is None:
                # The level led off its screen (a day done, a match over, a category
                # played to its end): the next one.
                self.begin()
                break
            level = g.records("level")
            if self.signature(level) != start:
                break
            todo = to_find(level)
            # Once the last word is in, the level lets its finds go (its end is
            # under way): no more drags until the next level is there.
            if todo and not done and not g.popups() and g.tree("TestAdvertisement") is None \
                    and g.answer(drag_command(todo[0], 2)):
                if len(todo) == 1:
                    after = found(g.records("level"))
                    done = todo[0][KEY("Word")] in after or not after
                with lock:
                    counts["drags"] += 1
                    counts[f"drags {self.mode}"] = counts.get(f"drags {self.mode}", 0) + 1
                continue  # (between two arcade levels the grid is not there yet)
            g.send("seconds 0.5")
            self.answer_screen()
        else:
            raise AssertionError(f"{self.mode}: level {start} did not end; popups {g.popups()}, scene {g.scene()}")
        self.levels += 1

    def scan(self):
        """Fails on a sanitizer report in the game's error output so far."""
        text = (work / f"{self.mode}.err").read_text(errors="replace")
        for mark in SANITIZER_MARKS:
            assert mark not in text, f"{self.mode}: {mark}\n{text[max(0, text.find(mark) - 200):][:3000]}"
        return text

    def close(self):
        """The protocol's quit (unless the game has ended already), then the scan.
        1: a tap on a popup that had gone (the session goes on); anything else is a failure."""
        quit = self.game.proc.poll() is None
        status = self.game.quit(timeout=300) if quit else self.game.proc.returncode
        self.err.close()
        text = self.scan()
        assert quit, f"{self.mode}: the game had ended (status {status}) before its quit\n{text[-2000:]}"
        assert status in (0, 1), f"{self.mode}: the game ended with status {status}\n{text[-2000:]}"


def play(session, share, state):
    try:
        for _ in range(share):
            if state["errors"]:
                return  # another session failed: stop, so that its error is told at once
            try:
                session.play_level()
            except GameEnded as error:
                raise AssertionError(f"{session.mode}: {error}\n"
                                     f"{(work / f'{session.mode}.err').read_text(errors='replace')[-3000:]}")
            with lock:
                state["played"] += 1
                if state["played"] % EVERY == 0:
                    for x in state["sessions"]:
                        x.scan()
                    figures = {x.mode: memory(x.game.proc.pid) for x in state["sessions"] if x.game.proc.poll() is None}
                    state["reports"].append((state["played"], figures))
                    print(f"{state['played']} levels, {time.monotonic() - state['started']:.0f} s: " +
                          ", ".join(f"{m} rss {r // 1024} MB peak {p // 1024} MB" for m, (r, p) in figures.items()),
                          flush=True)
    except BaseException as error:
        state["errors"].append(error)


try:
    sessions = [Session(m) for m in MODES]
    state = {"played": 0, "reports": [], "started": time.monotonic(), "sessions": sessions, "errors": []}
    shares = [LEVELS // len(sessions) + (i < LEVELS % len(sessions)) for i in range(len(sessions))]
    threads = [threading.Thread(target=play, args=(s, n, state)) for s, n in zip(sessions, shares)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    # Each session is quit and its error output searched, a failed run's too:
    # a sanitizer report is the first thing told.
    closing = []
    for s in sessions:
        try:
            s.close()
        except BaseException as error:
            closing.append(error)
    for error in closing + state["errors"]:
        if any(mark in str(error) for mark in SANITIZER_MARKS):
            raise error
    if state["errors"]:
        raise state["errors"][0]
    if closing:
        raise closing[0]
    reports = state["reports"]
    # Flat after the warm-up: from the second report on, peaks grow by less than a quarter.
    if len(reports) >= 3:
        for mode in MODES:
            warm = reports[1][1].get(mode, (0, 0))[1]
            last = reports[-1][1].get(mode, (0, 0))[1]
            assert last <= warm * 1.25 + 20 * 1024, f"{mode}: peak memory grew from {warm // 1024} MB to {last // 1024} MB"
    print(f"{state['played']} levels played in {time.monotonic() - state['started']:.0f} s (" +
          ", ".join(f"{s.mode} {s.levels}" for s in sessions) + "), no error; " +
          ", ".join(f"{k} {v}" for k, v in counts.items()))
    print(f"{len(sessions)} sessions quit cleanly; no sanitizer report in their error output")
finally:
    for s in locals().get("sessions", []):
        if s.game.proc.poll() is None:
            s.game.proc.kill()
            s.game.proc.wait()
    shutil.rmtree(work, ignore_errors=True)
