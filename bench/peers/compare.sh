#!/usr/bin/env bash
# Times our table generator beside @blex41/word-search (a black box, installed
# here by `npm ci`) on the same word sets in one run, pinned to one core.
#   bench/peers/compare.sh [build/release] [core]
# Prints median and p99 microseconds per table and the share of tables that
# placed every word, for each shape, and the ratio of the medians. With
# BEFORE=<another generator_bench> it times that build too (an earlier commit).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build/release}
core=${2:-2}
dictionary=$here/../../assets/Dictionaries/EnDictionary.txt
[ -d "$here/node_modules/@blex41/word-search" ] || (cd "$here" && npm ci --silent)
sets=$(mktemp)
trap 'rm -f "$sets"' EXIT
printf '%-22s %12s %10s %8s %12s %10s %8s %7s\n' shape peer_median peer_p99 peer_all ours_median ours_p99 ours_all ratio
for shape in "10 11 8 8" "10 11 10 10" "6 6 8 5" "10 10 20 6"; do
  read -r rows cols words longest <<<"$shape"
  node "$here/wordsets.js" "$dictionary" 512 "$words" "$longest" >"$sets"
  read -r pm pp pa _ < <(taskset -c "$core" node "$here/peer_time.js" "$rows" "$cols" <"$sets")
  line=$(LETTERLOOM_WORD_SETS=$sets taskset -c "$core" "$build/bench/generator_bench" \
    --benchmark_filter="BM_WordSetsFile/rows:$rows/cols:$cols\$" --benchmark_format=json 2>/dev/null)
  read -r om op oa < <(python3 -c 'import json,sys; b=json.load(sys.stdin)["benchmarks"][0]; print(b["median_us"], b["p99_us"], b["all_placed"])' <<<"$line")
  ratio=$(python3 -c "print(f'{$pm/$om:.1f}')")
  printf '%-22s %12s %10s %8s %12.2f %10.2f %8.4f %6sx\n' "${rows}x${cols} ${words}w <=${longest}" "$pm" "$pp" "$pa" "$om" "$op" "$oa" "$ratio"
  if [ -n "${BEFORE:-}" ]; then
    before=$(LETTERLOOM_WORD_SETS=$sets taskset -c "$core" "$BEFORE" \
      --benchmark_filter="BM_WordSetsFile/rows:$rows/cols:$cols\$" --benchmark_format=json 2>/dev/null)
    python3 -c 'import json,sys; b=json.load(sys.stdin)["benchmarks"][0]; print("  before: median %.2f p99 %.2f all %.4f" % (b["median_us"], b["p99_us"], b["all_placed"]))' <<<"$before"
  fi
done
