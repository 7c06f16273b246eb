#!/usr/bin/env bash
# A player's road through the real game by keys: title, main menu, CAR SHOW,
# career, NEW SHOW, Yes, garage, championship, Continue, the track choice,
# Race!, the loading screen and the race, paused once with Esc and resumed
# with Esc; then SIGTERM. The career starts from base's defaults patched to
# look played (7 races, 55555 dollars), so the new-show question comes up;
# the settings are base's first-start ones. Every screen is known by a region
# only it changes, waited for by shots until it holds still; keys are short
# taps on a settled screen. The shots are kept as playthrough-NAME.png in the
# build folder.
set -euo pipefail
source "$(dirname "$0")/support/game.bash"
game_open playthrough "${1:-}" od

# The per-user files before the first start: base's settings as they are, and
# base's career with 7 races and 55555 dollars, so a saved career exists.
user="$XDG_DOCUMENTS_DIR/Velocade"
mkdir -p "$user"
cp "$build/base/menu.inf" "$user/menu.inf"
cp "$build/base/career.inf" "$user/career.inf"
patch_career() {  # byte offset, four little-endian bytes as \x escapes
  printf "$2" | dd of="$user/career.inf" bs=1 seek="$1" conv=notrunc status=none
}
patch_career 152 '\x00\x03\x59\x47'  # cash 55555.0
patch_career 208 '\x07\x00\x00\x00'  # races 7
career_i32() {  # the career file's 32-bit integer at byte offset $1
  od -An -t d4 -j "$1" -N 4 "$user/career.inf" | tr -d ' '
}
[ "$(career_i32 208)" = 7 ] || fail "the played career could not be written"

# Regions as WxH+X+Y, Y from the top of the 800 x 600 screen.
title_region=420x80+0+0       # every menu screen's title
bars=150x80+480+85            # the garage's stat and bonus bars
bands_top=160x40+520+5        # the top band where the race shows its sky (the HUD leaves it free)
plates=420x60+170+330         # the pause screen's three plates in a row
dialog=560x90+120+250         # the new-show question

# Waits until region $3 of a new shot $2 differs from shot $1 by more than
# $4 and holds still over two shots; fails with $5 after $6 s (default 30).
wait_for() {
  local before=$1 name=$2 region=$3 threshold=$4 what=$5 limit=${6:-30} waited=$SECONDS
  while :; do
    alive
    shot "$name"
    if is "$(difference "$before" "$name" "$region") > $threshold"; then
      cp "$work/$name.png" "$work/$name-prev.png"
      sleep 0.5
      shot "$name"
      is "$(difference "$name-prev" "$name" "$region") < 0.02" && { keep "$name"; return; }
    fi
    [ $((SECONDS - waited)) -gt "$limit" ] && fail "$what"
    sleep 0.25
  done
}
# Waits until region $2 of a new shot $1 shows the race's sky: grey blue,
# red and green alike, where every menu band is teal; fails with $3 after $4 s.
wait_sky() {
  local name=$1 region=$2 what=$3 limit=$4 waited=$SECONDS
  while :; do
    alive
    shot "$name"
    is "$(convert "$work/$name.png" -crop "$region" +repage \
      -format '%[fx:mean.b - mean.r > 0.15 && abs(mean.r - mean.g) < 0.03 ? 1 : 0]' info:) == 1" &&
      { keep "$name"; return; }
    [ $((SECONDS - waited)) -gt "$limit" ] && fail "$what"
    sleep 0.25
  done
}
# Taps key $1 on a settled screen, then waits for the next one as wait_for.
key_to() {
  local key=$1
  shift
  press "$key"
  wait_for "$@"
}

game_start "$build"
game_wait_for_window "the game ended before its window opened" "no window titled Velocade shown"
window=$game_window
game_reach_main_menu
keep title
keep main

key_to Return main career "$title_region" 0.05 "CAR SHOW did not open the career menu"
press Down
sleep 1  # the list turns to NEW SHOW
shot career_new
key_to Return career_new new_show "$dialog" 0.05 "NEW SHOW did not ask to overwrite the career"
key_to Return new_show garage "$bars" 0.05 "Yes did not open the garage"
key_to Return garage championship "$title_region" 0.05 "CHAMPIONSHIP did not open the championship"
key_to Return championship select_track "$title_region" 0.05 "Continue did not open the track choice"
# The loading screen may pass between two shots; the race shows its sky.
press Return
wait_sky race "$bands_top" "Race! never brought the race up" 120

# Pause and back.
key_to Escape race pause "$plates" 0.05 "Esc did not pause the race"
press Escape
wait_sky race_again "$bands_top" "Esc did not take the pause away" 30
alive

[ "$(career_i32 208)" = 0 ] || fail "the new show did not start the career afresh (races $(career_i32 208))"
kill -TERM "$game"
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
echo "playthrough: title, main menu, career, new show, garage, championship, track choice, loading, race, pause and back in $((SECONDS - game_started)) s"
