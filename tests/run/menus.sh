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

game_start "$build"
game_wait_for_window "the game ended before its window opened" "no window titled Velocade shown"
window=$game_window
game_reach_main_menu
keep title
keep main
is "$(difference title main "$title_region") > 0.05" || fail "Enter on the title did not change the title region"

# The race series: its grid replaces the rotary list.
turn_list Down 2 main
key_to Return main-turned series "$grid" 0.08 "RACE SERIES did not open the grid"
press Right
sleep 1.5  # the chosen race's car comes up after half a second
press Return
sleep 2.5  # time for a switch to show, were Start taken
alive
shot locked_after
keep locked_after
# The title stays: the title sways, so one title's white letters lie up to
# 0.26 apart from shot to shot, another screen's title 0.45 or more; the
# grid's tiles show the moving garage through them.
is "$(title_text_difference series locked_after) < 0.35" ||
  fail "Start on a locked race left the race series screen"
# Known by the title: the grid itself changes with the chosen race's car.
key_to Escape locked_after back "$game_title_band" 0.1 "Esc did not leave the race series screen"
is "$(difference series back "$grid") > 0.08" || fail "Esc did not take the race-series grid away"
# Back puts the cursor on RACE SERIES; two turns up bring CAR SHOW.
turn_list Up 2 back

step() {  # key, screen name, what the key was: another title
  key_to "$1" "$previous" "$2" "$title_region" 0.05 "$3 did not change the title region ($previous to $2)"
  previous=$2
}
previous=back-turned
step Return career "CAR SHOW"
step Return garage "CONTINUE"
step Return championship "CHAMPIONSHIP"
step Return select_track "Continue"
step Return loading "Race!"
sleep 5
alive  # the race loads and starts behind the loading screen

echo "menus: title, main menu, race series (a locked race stays), career, garage, championship, track choice and loading by keys"
