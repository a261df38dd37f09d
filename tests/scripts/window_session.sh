#!/usr/bin/env bash
# Automation commands driving a real window (`--control --window`) under
# Xvfb: the session's frames must reach the window, so its picture matches the
# session's own screenshot of the same frame (a few animated pixels aside), and
# the session ends at `quit`. With OpenGL on Mesa's llvmpipe the window
# rasterises on its drawing thread (no rasteriser threads) unless
# LP_NUM_THREADS is set from outside.
set -euo pipefail
game=$1
for tool in Xvfb xdotool import compare; do
  command -v "$tool" >/dev/null || { echo "window_session: $tool missing, skipped"; exit 77; }
done
work=$(mktemp -d)
display=":$((80 + RANDOM % 9))$((RANDOM % 10))"
Xvfb "$display" -screen 0 720x1280x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY="$display"
unset SDL_VIDEODRIVER
export SDL_RENDER_DRIVER=software LSAN_OPTIONS=detect_leaks=0  # X11's own allocations kept to the end
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

python3 - "$game" "$work" <<'PY'
import json, os, pathlib, subprocess, sys
game, work = sys.argv[1], sys.argv[2]
proc = subprocess.Popen([game, "--control", "--window", "540x960", "--data-dir", f"{work}/data", "--scene", "GameScene",
                         "--log-level", "error"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)

def send(command):
    proc.stdin.write(command + "\n")
    proc.stdin.flush()
    answer = json.loads(proc.stdout.readline())
    assert answer["ok"], f"{command}: {answer}"
    return answer

send("seconds 1.5")
send("drag @Canvas/SafeArea/GridArea/GridPanel/Grid/Cell_0_0 @Canvas/SafeArea/GridArea/GridPanel/Grid/Cell_2_0 4")
send("seconds 0.5")
send(f"screenshot {work}/session.png")
windows = subprocess.run(["xdotool", "search", "--name", "Letterloom"], capture_output=True, text=True).stdout.split()
assert len(windows) == 1, f"one game window expected, found {windows}"
subprocess.run(["import", "-window", windows[0], f"{work}/window.png"], check=True)
diff = subprocess.run(["compare", "-metric", "AE", "-fuzz", "8%", f"{work}/session.png", f"{work}/window.png", "null:"],
                      capture_output=True, text=True)
differing = float(diff.stderr.split()[0])
assert differing < 540 * 960 * 0.01, f"the window does not show the session's frame: {differing:.0f} pixels differ"
proc.stdin.write("quit\n")
proc.stdin.close()
assert proc.wait(timeout=30) == 0, f"status {proc.returncode}"
print(f"window_session: ok ({differing:.0f} pixels differ)")


def opengl_threads(extra_env):
    """The game's threads in an OpenGL window, or None when the driver is not llvmpipe."""
    env = {k: v for k, v in os.environ.items() if k != "LP_NUM_THREADS"}
    env.update(SDL_RENDER_DRIVER="opengl", **extra_env)
    game_proc = subprocess.Popen([game, "--control", "--window", "540x960", "--data-dir", f"{work}/gl", "--log-level",
                                  "error"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1, env=env)
    game_proc.stdin.write("seconds 0.5\n")
    game_proc.stdin.flush()
    assert json.loads(game_proc.stdout.readline())["ok"]
    maps = pathlib.Path(f"/proc/{game_proc.pid}/maps").read_text()
    status = pathlib.Path(f"/proc/{game_proc.pid}/status").read_text()
    threads = int(next(l for l in status.splitlines() if l.startswith("Threads:")).split()[1])
    game_proc.stdin.write("quit\n")
    game_proc.stdin.close()
    game_proc.wait(timeout=30)
    return threads if ("swrast_dri" in maps or "libgallium" in maps) else None


own, asked = opengl_threads({}), opengl_threads({"LP_NUM_THREADS": "4"})
if own is None or asked is None:
    print("window_session: no llvmpipe here, its threads not checked")
else:
    assert asked >= own + 4, f"llvmpipe's threads: {own} by default, {asked} with LP_NUM_THREADS=4"
    print(f"window_session: llvmpipe ok ({own} threads, {asked} with four rasteriser threads asked for)")
PY
