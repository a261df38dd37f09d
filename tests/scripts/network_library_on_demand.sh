#!/usr/bin/env bash
# The network library stays out of a launch with no analytics collector: the
# executable does not link libcurl, a headless run never maps it, and a run
# given a collector loads it and still checks the address. $1 is the letterloom binary.
set -uo pipefail
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "network_library_on_demand: $*"; exit 1; }

if ldd "$bin" | grep -q 'libcurl'; then fail "the executable links libcurl"; fi

# LD_DEBUG=files names every library the loader opens, dlopen included.
LD_DEBUG=files timeout 120 "$bin" --headless --frames 2 --data-dir "$work/plain" >/dev/null 2>"$work/plain.log" ||
  fail "a plain headless run failed"
if grep -q 'file=libcurl' "$work/plain.log"; then fail "a run without a collector loaded libcurl"; fi

LD_DEBUG=files timeout 120 "$bin" --headless --frames 2 --data-dir "$work/collector" \
  --analytics-url http://127.0.0.1:9/collect >/dev/null 2>"$work/collector.log" || fail "a run with a collector failed"
grep -q 'file=libcurl' "$work/collector.log" || fail "a run with a collector did not load libcurl"

# The address is still checked through the library once it is loaded.
timeout 60 "$bin" --headless --frames 1 --data-dir "$work/bad" --analytics-url 'ftp://example.com/x' \
  >/dev/null 2>"$work/bad.log" && fail "an ftp collector was accepted"
grep -qi 'http' "$work/bad.log" || { cat "$work/bad.log"; fail "no reason given for the refused address"; }
echo "network_library_on_demand: ok"
