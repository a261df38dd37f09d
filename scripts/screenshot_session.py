"""A headless, seeded game driven through the automation protocol, for the
scripts that take the docs/ screenshots: `send` a command, `shot` a picture
into docs/ (halved with ImageMagick when it is there), `close` at the end."""
import json, pathlib, shutil, subprocess, sys, tempfile

DOCS = pathlib.Path(__file__).resolve().parent.parent / "docs"


class ScreenshotSession:
    def __init__(self, game, seed, gamedata, prefs):
        self.work = pathlib.Path(tempfile.mkdtemp())
        (self.work / "gamedata.json").write_text(json.dumps(gamedata))
        (self.work / "prefs.json").write_text(json.dumps(prefs))
        env = {"SDL_VIDEODRIVER": "dummy", "SDL_AUDIODRIVER": "dummy", "SDL_RENDER_DRIVER": "software", "PATH": "/usr/bin:/bin"}
        self.proc = subprocess.Popen([game, "--headless", "--control", "--seed", str(seed), "--data-dir", str(self.work)],
                                     env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                     text=True)

    def send(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        answer = json.loads(self.proc.stdout.readline())
        if not answer.get("ok"):
            sys.exit(f"{line}: {answer}")
        return answer

    def shot(self, name):
        raw = self.work / name
        self.send(f"screenshot {raw}")
        if shutil.which("convert"):
            subprocess.run(["convert", str(raw), "-resize", "50%", str(DOCS / name)], check=True)
        else:
            shutil.copy(raw, DOCS / name)

    def close(self):
        self.proc.wait(timeout=30)
        shutil.rmtree(self.work)
