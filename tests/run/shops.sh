#!/usr/bin/env bash
# The garage's shops in the real game, by keys and one click. On a fresh
# career (10,000 dollars): CAR MARKET and Accept on car 0 (7,500), DESIGN,
# RIGID FRAME, Down and Buy frame 1 (100), PAINT, a click on pure red
# (column 0, row 4 of the palette) and Buy (1,000); then the game is left
# through the quit screen. The market, design, rigid frame and paint screens
# are checked by regions, and the career file after the exit must hold cash
# 1,400, the owned model 0, frame 1 and all seven paint colours 0.97, 0, 0.
# The screenshots are left as shops-NAME.png in the build folder.
set -euo pipefail
source "$(dirname "$0")/support/game.bash"
game_open shops "${1:-}" od

# Screen regions as WxH+X+Y, Y from the top of the 800 x 600 screen.
prices=330x120+460+40    # cash and cost labels of the shops
palette=330x80+15+425    # the paint shop's swatches
band=$game_title_band
step() {  # key, screen name, what the key was: a new title
  key_to "$1" "$previous" "$2" "$band" 0.1 "$3 did not change the title ($previous to $2)"
  previous=$2
}

game_start "$build"
game_wait_for_window "the game ended before its window opened" "no window titled Velocade shown"
window=$game_window
game_reach_main_menu
previous=main
step Return career "CAR SHOW"
step Return garage "CONTINUE"
turn_list Down 3 garage
previous=garage-turned
step Return market "CAR MARKET"
is "$(difference garage market "$prices") > 0.03" || fail "the market shows no cash and cost"
step Return garage_again "Accept"
turn_list Up 1 garage_again
previous=garage_again-turned
step Return design "DESIGN"
turn_list Down 3 design
previous=design-turned
step Return frame "RIGID FRAME"
is "$(difference design frame "$prices") > 0.03" || fail "the rigid frame shop shows no cash and cost"
turn_list Down 1 frame
previous=frame-turned
step Return design_again "Buy on the frame"
turn_list Down 3 design_again
previous=design_again-turned
step Return paint "PAINT"
is "$(difference frame paint "$palette") > 0.1" || fail "the paint shop shows no palette"
xdotool mousemove --window "$window" 28 437 mousedown 1
sleep 0.2
xdotool mouseup 1
# The garage moves behind the paint shop's title, so the design list is known
# by its rotary label, which the paint shop does not have; Buy is taken once
# the car has been rebuilt in its new colour.
wait_until design_last rotary_list "Buy on the paint did not bring the design list back" 60 Return
step "" design_last "Buy on the paint"

# Out through the garage, the main menu and the quit screen; the exit saves
# the career.
for screen in garage_out main_out quit; do step Escape "$screen" "Esc"; done
press Return
game_wait_for_exit
[ -n "$status" ] || fail "the game did not end through the quit screen"
[ "$status" -eq 0 ] || fail "exit code $status after the quit screen"
game=""
career="$XDG_DOCUMENTS_DIR/Velocade/career.inf"
[ -f "$career" ] || fail "no career file after the exit"
floats() { od -An -v -t f4 -j "$1" -N "$2" "$career" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }
ints() { od -An -v -t d4 -j "$1" -N "$2" "$career" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }
cash=$(floats 152 4)
is "$cash == 1400" || fail "cash $cash after the shops, 1400 wanted"
[ "$(ints 212 4)" = 0 ] || fail "owned model $(ints 212 4), 0 wanted"
[ "$(ints 20 4)" = 1 ] || fail "owned frame $(ints 20 4), 1 wanted"
read -r -a paint <<< "$(floats 52 84)"
for area in 0 1 2 3 4 5 6; do
  r=${paint[$((3 * area))]} g=${paint[$((3 * area + 1))]} b=${paint[$((3 * area + 2))]}
  is "$r > 0.9699 && $r < 0.9701 && $g == 0 && $b == 0" || fail "paint area $area is $r $g $b, 0.97 0 0 wanted"
done
echo "shops: market, design, rigid frame and paint by keys and a click; the career keeps cash 1400, car 0, frame 1 and red paint"
