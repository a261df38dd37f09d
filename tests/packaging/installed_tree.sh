#!/usr/bin/env bash
# installed_tree.sh BUILD SOURCE: installs the build into a temporary DESTDIR
# under /usr and runs the installed game headless from another folder. It must
# find its resources beside itself (not in the source tree) and keep the saves
# of the earlier data folder.
set -euo pipefail
build=$1 source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dest=$work/root
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR=$dest cmake --install "$build" --prefix /usr >"$work/install.log" || { cat "$work/install.log" >&2; fail "install"; }

id=org.letterloom.Letterloom
for f in usr/bin/letterloom usr/share/letterloom/GameData/GameData.json usr/share/letterloom/Localisation/game-texts.csv \
         usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml usr/share/icons/hicolor/scalable/apps/$id.svg; do
  [ -f "$dest/$f" ] || fail "$f is not installed"
done
[ -x "$dest/usr/bin/letterloom" ] || fail "the installed game is not executable"
# Every built-in resource is installed, byte for byte.
diff -r "$source/assets" "$dest/usr/share/letterloom" >/dev/null || fail "share/letterloom differs from assets/"

# Each PNG icon has the size its folder names (width and height from the IHDR chunk).
for size in 16 22 24 32 48 64 128 256 512; do
  png=$dest/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -f "$png" ] || fail "no ${size}x${size} icon"
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "the ${size}x${size} icon is ${w}x${h}"
done

# The menu entry starts the installed executable with the installed icon, and
# the software-centre metadata launches that entry.
desktop=$dest/usr/share/applications/$id.desktop
exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -x "$dest/usr/bin/$exec" ] || fail "the menu entry starts \"$exec\", which is not installed in bin/"
[ -f "$dest/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "the menu entry's icon \"$icon\" is not installed"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$dest/usr/share/metainfo/$id.metainfo.xml" \
  || fail "the metadata does not launch $id.desktop"

# Another working folder, no test resources folder, a home of its own with a
# save folder under the earlier organisation name.
run=$work/elsewhere
mkdir -p "$run" "$work/xdg/Pelmor/Letterloom"
echo "kept" > "$work/xdg/Pelmor/Letterloom/earlier-marker"
cd "$run"
env -u LETTERLOOM_TEST_ASSETS XDG_DATA_HOME="$work/xdg" "$dest/usr/bin/letterloom" --headless --frames 60 --log-level debug \
  >"$work/out.log" 2>&1 || { cat "$work/out.log" >&2; fail "the installed game did not run"; }
grep -q "the installed resources in $dest/usr/share/letterloom" "$work/out.log" \
  || { cat "$work/out.log" >&2; fail "the installed game did not read its own resources"; }
if grep -qE "^\[error\]|no resource" "$work/out.log"; then cat "$work/out.log" >&2; fail "the installed game logged errors"; fi
[ "$(cat "$work/xdg/Letterloom/Letterloom/earlier-marker" 2>/dev/null)" = kept ] || fail "the earlier save folder was not moved into the new one"
[ ! -e "$work/xdg/Pelmor" ] || fail "the earlier save folder was left behind"

# --assets still wins over the installed copy.
env -u LETTERLOOM_TEST_ASSETS XDG_DATA_HOME="$work/xdg" "$dest/usr/bin/letterloom" --headless --frames 5 --log-level debug \
  --assets "$source/assets" >"$work/assets.log" 2>&1 || { cat "$work/assets.log" >&2; fail "the run with --assets"; }
if grep -q "the installed resources" "$work/assets.log"; then fail "--assets did not take precedence"; fi
echo "ok: installed under $dest and ran from $run"
