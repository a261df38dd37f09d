#!/usr/bin/env bash
# Pictures of the home screen and its popups for docs/home.md, taken headless
# at 540 x 960 through the automation protocol. Each picture starts from its
# own data folder, prepared with the preferences and player record it shows.
# Usage (from the worktree): docs/home-screenshots.sh build/ci/app/letterloom
set -euo pipefail
game="${1:-build/ci/app/letterloom}"
out="$(cd "$(dirname "$0")" && pwd)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software

# shot NAME PREFS-JSON LANGUAGE COMMANDS...
shot() {
  local name="$1" prefs="$2" language="$3"
  shift 3
  local data
  data="$(mktemp -d)"
  echo "$prefs" > "$data/prefs.json"
  printf '%s\n' "frames 70" "seconds 1" "$@" "screenshot $out/$name" quit |
    "$game" --control --screen 540x960 --language "$language" --data-dir "$data" > /dev/null
  rm -rf "$data"
}

seen='"FirstStart":1,"PrivacySeen":1'
unlocked="{$seen,\"PlayerPlayedArcadeMode\":1,\"TutorialCompleted\":1,\"Miltyplay_GAME_MODE_OPEN\":1}"

shot home-new-player.png "{$seen}" EN
shot home-privacy.png '{"FirstStart":1}' EN
shot home-settings.png "{$seen}" EN "tap @Canvas/SafeArea/TopBar/GearButton" "seconds 1"
# shotwith NAME PREFS-JSON GAMEDATA-JSON LANGUAGE COMMANDS...: with a player record too.
shotwith() {
  local name="$1" prefs="$2" record="$3" language="$4"
  shift 4
  local data
  data="$(mktemp -d)"
  echo "$prefs" > "$data/prefs.json"
  echo "$record" > "$data/gamedata.json"
  printf '%s\n' "frames 70" "seconds 1" "$@" "screenshot $out/$name" quit |
    "$game" --control --screen 540x960 --language "$language" --data-dir "$data" > /dev/null
  rm -rf "$data"
}

# Everything open: Italian (the categories exist only there), classic level 4 reached.
shotwith home-unlocked.png "$unlocked" '{"<LevelsCompleted>k__BackingField":4,"_coins":1250}' IT
# The rating question: a classic level started at level 5.
played="{$seen,\"PlayerPlayedArcadeMode\":1,\"FirstInterstitialShowed\":1}"
shotwith home-rating-question.png "$played" '{"<LevelsCompleted>k__BackingField":5}' EN "load GameScene" "seconds 2"
# The reminder question on a later day (asked first in the arcade, on an earlier day).
later="{$seen,\"PlayerPlayedArcadeMode\":1,\"FirstInterstitialShowed\":1,\"firstPopNotification\":1,\"Day_key\":1,\"Day_year_key\":2026}"
shotwith home-reminder-question.png "$later" '{"<LevelsCompleted>k__BackingField":2}' EN "load GameScene" "seconds 2"
# The category list (Italian), one category completed and one bought and begun.
data="$(mktemp -d)"
echo "$unlocked" > "$data/prefs.json"
echo '{"<LevelsCompleted>k__BackingField":4,"_coins":900}' > "$data/gamedata.json"
echo '{"<NumbersOfLevelCompleted>k__BackingField":12,"<IsCategoryUnlocked>k__BackingField":true,"<IsCAtegoryCompletd>k__BackingField":true}' > "$data/Animali"
echo '{"<NumbersOfLevelCompleted>k__BackingField":2,"<IsCategoryUnlocked>k__BackingField":true}' > "$data/Casa"
printf '%s\n' "frames 70" "seconds 1" "tap @Canvas/SafeArea/Modes/CategoriesButton" "seconds 2" \
  "screenshot $out/home-category-list.png" quit |
  "$game" --control --screen 540x960 --language IT --data-dir "$data" > /dev/null
rm -rf "$data"
