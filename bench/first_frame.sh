#!/usr/bin/env bash
# Launch to the first presented frame in a window, in milliseconds from the
# launcher's exec: the median (and range) of several runs, each in a fresh data
# folder, under a private Xvfb, pinned to one core, for OpenGL (llvmpipe) and
# the software renderer.
#   bench/first_frame.sh [letterloom binary] [runs] [core]
# KEEP_DATA=1 keeps one data folder for all the runs of a kind (a launch after
# the first: what the earlier launch cached is there); by default each run
# starts in an empty one (the first launch after installing).
set -euo pipefail
binary=${1:-$(dirname "$0")/../build/release/app/letterloom}
runs=${2:-9}
core=${3:-2}
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 720x1280x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 0.5
python3 - "$binary" "$runs" "$core" "$display" "${KEEP_DATA:-0}" <<'PY'
import contextlib, os, statistics, subprocess, sys, tempfile, time
binary, runs, core, display, keep = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4], sys.argv[5] == "1"
kept = {}
def folder(kind):
    if not keep:
        return tempfile.TemporaryDirectory()
    if kind not in kept:
        kept[kind] = tempfile.TemporaryDirectory()
    return contextlib.nullcontext(kept[kind].name)
def once(extra_env, args):
    with folder(str(sorted(extra_env.items())) + str(args)) as data:
        env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11", **extra_env)
        env.pop("SDL_AUDIODRIVER", None)
        start = time.time_ns()
        out = subprocess.run(["taskset", "-c", core, binary, "--report-first-frame", "--data-dir", data,
                              "--log-level", "error", *args], env=env, capture_output=True, text=True, timeout=60).stdout
        for line in out.splitlines():
            if line.startswith("first-frame"):
                fields = dict(f.split("=") for f in line.split()[1:])
                return (int(fields["unix_ns"]) - start) / 1e6, float(fields["since_main_ms"])
        raise SystemExit("no first-frame line: " + out)
for name, env, args in [("OpenGL", {}, []), ("software", {"SDL_RENDER_DRIVER": "software"}, []),
                        ("OpenGL --mute", {}, ["--mute"]), ("software --mute", {"SDL_RENDER_DRIVER": "software"}, ["--mute"])]:
    once(env, args)  # warm the file cache
    results = [once(env, args) for _ in range(runs)]
    total = sorted(r[0] for r in results)
    main = sorted(r[1] for r in results)
    print(f"{name:16s} exec->first frame median {statistics.median(total):6.1f} ms ({total[0]:.1f}-{total[-1]:.1f}); "
          f"main->first frame {statistics.median(main):6.1f} ms")
PY
