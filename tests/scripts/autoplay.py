"""Plays levels through the automation protocol, round after round across
the modes (classic, category, arcade, daily puzzle), as a player would:
the words found from the level's state, a hint asked for on some levels,
the hidden-words popup opened and closed, every popup at a level's end
answered (gifts collected, next, notices confirmed), rewarded ads taken
where the ad network offers them. Each mode is one long process; its peak
memory is read from /proc at every report, so a leak shows as growth after
the warm-up.

    python3 autoplay.py GAME LEVELS [REPORT_EVERY] [SEED]

Fails on any failed command the driver did not expect, on a game that ends
or on a sanitizer report (the game's error output is searched)."""
import json, os, pathlib, random, shutil, subprocess, sys, tempfile, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from letterloom_driver import Game, GameEnded, KEY, drag_command, listed, seed_folder, tap_in_popup, to_find

GAME, LEVELS = sys.argv[1], int(sys.argv[2])
EVERY = int(sys.argv[3]) if len(sys.argv) > 3 else 100
SEED = int(sys.argv[4]) if len(sys.argv) > 4 else 5
rng = random.Random(SEED)
work = pathlib.Path(tempfile.mkdtemp(prefix="letterloom-soak-"))
ANSWERS = ("ButtonGetCoins", "ButtonNext", "ButtonGet", "ButtonConfirm", "ButtonClose", "ButtonUndo", "ButtonContinue")
MODES = {
    "classic": ["--scene", "GameScene", "--ads", "nofill"],
    "category": ["--lang", "it", "--category", "Mare", "--scene", "GameCategoryScene", "--ads", "nofill"],
    "arcade": ["--scene", "GameArcadeScene", "--ads", "nofill"],
}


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
        folder = work / mode
        seed_folder(folder, gamedata={"_coins": 100000})
        self.err = open(work / f"{mode}.err", "w")
        self.game = Game(GAME, folder, "--seed", str(SEED), *MODES[mode], stderr=self.err)
        self.game.send("seconds 1.5")
        self.levels = 0
        self.scene = MODES[mode][MODES[mode].index("--scene") + 1]

    @staticmethod
    def signature(level):
        """Tells one level from the next (arcade levels all share one name)."""
        return level.get("levelName"), tuple(w[KEY("Word")] for w in listed(level))

    def play_level(self):
        g = self.game
        start = self.signature(g.records("level"))
        if rng.random() < 0.2:
            g.answer("tap @Canvas/SafeArea/HelpBar/HelpButton")  # a hint, when there is one
            g.send("seconds 0.5")
        if rng.random() < 0.1 and g.answer("tap @Canvas/SafeArea/HelpBar/HiddenWordsButton"):
            g.send("seconds 0.8")
            for popup in g.popups():
                tap_in_popup(g, popup, "ButtonClose") or tap_in_popup(g, popup, "ButtonConfirm")
            g.send("seconds 0.8")
        for _ in range(150):
            if g.scene() != self.scene:
                # A category played to its end returns to the list: start it over.
                g.send(f"load {self.scene}")
                g.send("seconds 1.5")
                break
            level = g.records("level")
            if self.signature(level) != start:
                break
            todo = to_find(level)
            if todo and not g.popups() and g.answer(drag_command(todo[0], 2)):
                continue  # (between two arcade levels the grid is not there yet)
            g.send("seconds 0.5")
            shown = g.popups()
            if shown:
                for button in ANSWERS:
                    if tap_in_popup(g, shown[-1], button):
                        break
        else:
            raise AssertionError(f"{self.mode}: level {start} did not end; popups {g.popups()}, scene {g.scene()}")
        self.levels += 1

    def close(self):
        status = self.game.quit()
        self.err.close()
        text = (work / f"{self.mode}.err").read_text(errors="replace")
        for mark in ("ERROR: AddressSanitizer", "runtime error:", "ERROR: LeakSanitizer"):
            assert mark not in text, f"{self.mode}: {mark}\n{text[text.find(mark) - 200:][:3000]}"
        assert status in (0, 1), f"{self.mode}: the game ended with status {status}\n{text[-2000:]}"


try:
    sessions = [Session(m) for m in MODES]
    played, reports, started = 0, [], time.monotonic()
    while played < LEVELS:
        for s in sessions:
            if played >= LEVELS:
                break
            try:
                s.play_level()
            except GameEnded as error:
                raise AssertionError(f"{s.mode}: {error}\n{(work / f'{s.mode}.err').read_text(errors='replace')[-3000:]}")
            played += 1
            if played % EVERY == 0:
                figures = {x.mode: memory(x.game.proc.pid) for x in sessions}
                reports.append((played, figures))
                print(f"{played} levels, {time.monotonic() - started:.0f} s: " +
                      ", ".join(f"{m} rss {r // 1024} MB peak {p // 1024} MB" for m, (r, p) in figures.items()), flush=True)
    for s in sessions:
        s.close()
    # Flat after the warm-up: from the second report on, peaks grow by less than a quarter.
    if len(reports) >= 3:
        for mode in MODES:
            warm = reports[1][1][mode][1]
            last = reports[-1][1][mode][1]
            assert last <= warm * 1.25 + 20 * 1024, f"{mode}: peak memory grew from {warm // 1024} MB to {last // 1024} MB"
    print(f"{played} levels played in {time.monotonic() - started:.0f} s, no error")
finally:
    shutil.rmtree(work, ignore_errors=True)
