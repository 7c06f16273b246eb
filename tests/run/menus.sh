#!/usr/bin/env bash
# The menus in the real game, by keys alone. First the race series: Down
# twice and Enter on the main menu open the grid; Right chooses race 2, which
# a new career has not opened, and Start (Enter) on it leaves the grid up;
# Esc goes back. Then the road to a championship race: CAR SHOW, CONTINUE,
# CHAMPIONSHIP, Continue, Race! and the loading screen. Every screen of that
# road differs from the one before in the title region at the top left. The
# screenshots are left as menus-NAME.png in the build folder.
set -euo pipefail
source "$(dirname "$0")/support/game.bash"
game_open menus "${1:-}"

# Screen regions as WxH+X+Y, Y from the top of the 800 x 600 screen.
title_region=420x80+0+0
grid=430x420+45+110       # the race-series tiles
# Screen $2 follows $1 with another title.
new_title() {
  is "$(difference "$1" "$2" "$title_region") > 0.05" ||
    fail "$3 did not change the title region ($1 to $2)"
}

game_start "$build"
game_wait_for_window "the game ended before its window opened" "no window titled Velocade shown"
window=$game_window
game_reach_main_menu
keep title
keep main
new_title title main "Enter on the title"

# The race series: its grid replaces the rotary list.
press_and_settle Down
press_and_settle Down
press_and_settle Return
shot series
keep series
is "$(difference main series "$grid") > 0.08" || fail "RACE SERIES did not open the grid"
press Right
sleep 1.5  # the chosen race's car comes up after half a second
shot locked_before
press Return
sleep 2.5
alive
shot locked_after
keep locked_after
# The title stays: the title sways, so one title's white letters lie up to
# 0.26 apart from shot to shot, another screen's title 0.45 or more; the
# grid's tiles show the moving garage through them.
is "$(title_text_difference series locked_after) < 0.35" ||
  fail "Start on a locked race left the race series screen"
press_and_settle Escape
shot back
is "$(difference series back "$grid") > 0.08" || fail "Esc did not leave the race series screen"
# Back puts the cursor on RACE SERIES; two turns up bring CAR SHOW.
press_and_settle Up
press_and_settle Up
shot main_again

step() {  # key, screen name, what the key was
  press_and_settle "$1"
  shot "$2"
  keep "$2"
  new_title "$previous" "$2" "$3"
  previous=$2
}
previous=main_again
step Return career "CAR SHOW"
step Return garage "CONTINUE"
step Return championship "CHAMPIONSHIP"
step Return select_track "Continue"
step Return loading "Race!"
sleep 5
alive  # the race loads and starts behind the loading screen

echo "menus: title, main menu, race series (a locked race stays), career, garage, championship, track choice and loading by keys"
