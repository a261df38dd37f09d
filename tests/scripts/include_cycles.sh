#!/usr/bin/env bash
# The folders of engine/, src/, app/ and tools/ form layers: a folder may
# include only folders on a lower layer of the table in docs/architecture.md
# (between its "layers" markers), and the folder graph has no cycle.
#
# Fails, naming the file and line, when a file includes a folder on its own
# or a higher layer, when a file lies in a folder the table does not place,
# or when tsort finds a loop among the folders; and when the library of an
# engine or game folder (engine/CMakeLists.txt, src/CMakeLists.txt) does not
# link exactly the folders its files include. On success prints the graph.
# Usage: include_cycles.sh [game binary, ignored]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
table=docs/architecture.md

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# "| 3 | `engine/platform`, `engine/render` | ..." -> "engine/platform 3"
awk '/<!-- layers -->/ { on = 1; next } /<!-- \/layers -->/ { on = 0 }
     on && /^\| *[0-9]+ *\|/ {
       split($0, cell, "|"); rank = cell[2]; gsub(/ /, "", rank)
       n = split(cell[3], names, ",")
       for (i = 1; i <= n; i++) { f = names[i]; gsub(/[ `]/, "", f); if (f != "") print f, rank }
     }' "$table" > "$work/layers"
if [ ! -s "$work/layers" ]; then
  echo "include_cycles: no layer table between <!-- layers --> and <!-- /layers --> in $table" >&2
  exit 1
fi

find engine src app tools -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \) | LC_ALL=C sort > "$work/files"

# One line per include between two folders: "EDGE from to file:line",
# and "UNPLACED file" for a file in no folder of the table.
awk -v layers="$work/layers" '
  function folder_of(path,    f, best) {
    best = ""
    for (f in rank) if (index(path, f "/") == 1 && length(f) > length(best)) best = f
    return best
  }
  BEGIN { while ((getline line < layers) > 0) { split(line, p, " "); rank[p[1]] = p[2] } }
  {
    file = $0; from = folder_of(file)
    if (from == "") { print "UNPLACED", file; next }
    n = 0
    while ((getline line < file) > 0) {
      n++
      if (line !~ /^[ \t]*#[ \t]*include[ \t]*"/) continue
      inc = line; sub(/^[^"]*"/, "", inc); sub(/".*$/, "", inc)
      to = folder_of(inc); if (to == "") to = folder_of("src/" inc)
      if (to != "" && to != from) print "EDGE", from, to, file ":" n, rank[from], rank[to]
    }
    close(file)
  }' "$work/files" > "$work/edges"

status=0
if grep -q '^UNPLACED' "$work/edges"; then
  echo "include_cycles: files in folders the layer table of $table does not place:" >&2
  grep '^UNPLACED' "$work/edges" | cut -d' ' -f2- | sed 's/^/  /' >&2
  status=1
fi
# A folder may include folders of lower layers only.
awk '$1 == "EDGE" && $6 + 0 >= $5 + 0 {
       printf "  %s includes %s (layer %s, not below its own %s)\n", $4, $3, $6, $5
     }' "$work/edges" > "$work/upward"
if [ -s "$work/upward" ]; then
  echo "include_cycles: includes of a folder that is not on a lower layer:" >&2
  cat "$work/upward" >&2
  status=1
fi
# And no loop at all, whatever the table says.
awk '$1 == "EDGE" { print $2, $3 }' "$work/edges" | LC_ALL=C sort -u > "$work/pairs"
if ! tsort "$work/pairs" > /dev/null 2> "$work/loops"; then
  echo "include_cycles: the folders include each other in a loop:" >&2
  grep -v 'input contains a loop' "$work/loops" | sed 's/^tsort: /  /' >&2
  status=1
fi
# Each folder library links the folders its files include, and only those.
for list in engine/CMakeLists.txt src/CMakeLists.txt; do
  prefix=${list%%/*}
  awk -v prefix="$prefix" 'BEGIN { RS = "letterloom_folder\\(" }
    NR > 1 { sub(/\).*/, ""); gsub(/[\n\t]/, " "); n = split($0, w, " "); printf "%s %s/%s", w[1], prefix, w[2]
             for (i = 3; i <= n; i++) printf " %s", w[i]; print "" }' "$list"
done > "$work/targets"
awk 'FNR == NR { folder[$1] = $2; next }   # targets: name folder words...
     { for (i = 3; i <= NF; i++) if ($i in folder) print $2, folder[$i] }' "$work/targets" "$work/targets" \
  | LC_ALL=C sort -u > "$work/linked"
cut -d' ' -f2 "$work/targets" | LC_ALL=C sort > "$work/libraries"
LC_ALL=C join "$work/libraries" "$work/pairs" | LC_ALL=C sort -u > "$work/used"
LC_ALL=C comm -23 "$work/used" "$work/linked" | sed 's/^/  /;s/ \([^ ]*\)$/ includes \1 without linking it/' > "$work/unlinked"
LC_ALL=C comm -13 "$work/used" "$work/linked" | sed 's/^/  /;s/ \([^ ]*\)$/ links \1 but includes nothing of it/' > "$work/unused"
if [ -s "$work/unlinked" ] || [ -s "$work/unused" ]; then
  echo "include_cycles: folder libraries whose links differ from their includes:" >&2
  cat "$work/unlinked" "$work/unused" >&2
  status=1
fi
[ "$status" -eq 0 ] || exit "$status"

echo "include_cycles: $(wc -l < "$work/pairs") edges between $(cut -d' ' -f1 "$work/layers" | wc -l) folders, no cycle"
awk '{ deps[$1] = deps[$1] " " $2 } END { for (f in deps) print f ":" deps[f] }' "$work/pairs" | LC_ALL=C sort
