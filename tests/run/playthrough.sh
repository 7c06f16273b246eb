#!/usr/bin/env bash
# A player's road through the whole game, on the build whose races the
# autopilot drives (tests/velocade_autodrive: the menus are worked here by
# keys and one click, the race's driving keys by the autopilot). Title, main
# menu, CAR SHOW, career, NEW SHOW, Yes, garage; the shops: CAR MARKET and
# Accept on car 0 (7,500), DESIGN, RIGID FRAME, Down and Buy frame 1 (100),
# PAINT, a click on pure red and Buy (1,000); then CHAMPIONSHIP, Continue,
# Race!, the loading screen and the race, paused once and resumed, driven to
# the finish; the finish screen, the results, the award points and the
# garage; then the main menu, OPTIONS, GRAPHICS, the particles row turned,
# Back, Back, and the quit screen's Yes, which ends the game.
#
# The career starts from base's defaults patched to look played (7 races,
# 55555 dollars), so the new-show question comes up; the settings are base's
# first-start ones with two pairs of heavy vehicles asked for (none is ever
# given a body) and the particles off, for the graphics row to turn on.
# Every screen is known by regions only it has, waited for by shots; a
# screen with a button under the parked mouse is settled once that button
# glows, the others (the new-show question, the race, the pause, the quit
# question) once their regions hold still; keys are short taps on a settled
# screen. The files the exit saves must hold the race and the purchases
# exactly. The shots are kept as playthrough-NAME.png in the build folder.
set -euo pipefail
source "$(dirname "$0")/support/game.bash"
game_open playthrough "${1:-}" od
[ -x "$build/tests/velocade_autodrive" ] || fail "no tests/velocade_autodrive in the build folder"

# The per-user files before the first start.
user="$XDG_DOCUMENTS_DIR/Velocade"
career="$user/career.inf"
settings="$user/menu.inf"
mkdir -p "$user"
cp "$build/base/menu.inf" "$settings"
cp "$build/base/career.inf" "$career"
put_bytes() {  # file, byte offset, bytes as \x escapes
  printf "$3" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}
i32s() {  # file, byte offset, count: 32-bit integers
  od -An -v -t d4 -j "$2" -N "$((4 * $3))" "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'
}
f32s() {  # file, byte offset, count: 32-bit floats
  od -An -v -t f4 -j "$2" -N "$((4 * $3))" "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'
}
put_bytes "$career" 152 '\x00\x03\x59\x47'  # cash 55555.0
put_bytes "$career" 208 '\x07\x00\x00\x00'  # races 7
put_bytes "$settings" 28 '\x02\x00\x00\x00'  # heavy vehicles: twice this many
put_bytes "$settings" 36 '\x00\x00\x00\x00'  # particles off
[ "$(i32s "$career" 208 1)" = 7 ] && [ "$(i32s "$settings" 28 1)/$(i32s "$settings" 36 1)" = 2/0 ] ||
  fail "the played career and the settings could not be written"
seeded_looks=$(i32s "$settings" 48 1)/$(i32s "$settings" 8 1)/$(i32s "$settings" 32 1)  # shadow/reflection/blur

# Regions as WxH+X+Y, Y from the top of the 800 x 600 screen.
title_region=$game_title_band  # every menu screen's title, above where the garage shows through
bars=150x80+480+85            # the garage's stat and bonus bars
dialog=560x90+120+250         # the new-show question
logo=230x30+285+280           # the letters of the loading screen's logo
market_bars=125x10+648+68     # the market's first stat bar, above where the garage has it
prices=330x120+460+40         # the shops' cash and cost labels
palette=330x80+15+425         # the paint shop's swatches
ring=8x30+35+475              # the left of the race's minimap ring
marker=12x8+114+392           # the heading marker on top of it
plates=420x60+170+330         # the pause screen's three plates in a row
lap_digits=30x22+690+98       # the lap count on the race's lap plate
place=250x60+300+255          # the finish screen's place text
race_times=70x125+395+305     # the results table's race times
best_laps=70x125+510+300      # and its best laps
bonus_title=240x30+90+140     # the award points' "BONUS LEVEL" over the icon grid
bonus_bar=130x14+495+80       # the garage's grey bonus bar beside its stat bars
rows=480x300+170+130          # the graphics rows, their bar and arrows
quit_plates=199x64+370+312    # the No plate and the right of the Yes plate

cyan='b > 0.7 && g > 0.6 && r < 0.4'
orange='r > 0.8 && g > 0.5 && g < 0.85 && b < 0.25'
light_blue='b > 0.8 && g > 0.6 && r < 0.6'
white='r > 0.75 && g > 0.75 && b > 0.75'
in_race() { is "$(share "$1" "$ring" "$cyan") > 0.15 && $(share "$1" "$marker" "$orange") > 0.3"; }

game_start "$build" tests/velocade_autodrive
game_wait_for_window "the game ended before its window opened" "no window titled Velocade shown"
window=$game_window
game_reach_main_menu
keep title
keep main
park_mouse
wait_until main glow_stays "the main menu's Quit did not light under the parked mouse" 30

# A key's way to a screen with the glowing button, known by region $4 of
# shot $3 differing from shot $2 by more than $5; fails with $6.
glow_to() { key_to "$1" "$2" "$3" "$4" "$5" "$6" 60 glow_settled; }

# A new career over the played one.
glow_to Return main career "$title_region" 0.1 "CAR SHOW did not open the career menu"
turn_list Down 1 career
key_to Return career-turned new_show "$dialog" 0.05 "NEW SHOW did not ask to overwrite the career"
glow_to Return new_show garage "$bars" 0.05 "Yes did not open the garage"
[ "$(i32s "$career" 208 1)" = 0 ] || fail "the new show did not start the career afresh (races $(i32s "$career" 208 1))"

# The shops: car 0, the rigid frame and red paint.
turn_list Down 3 garage
glow_to Return garage-turned market "$title_region" 0.1 "CAR MARKET did not open the market"
is "$(difference garage market "$market_bars") > 0.2" || fail "the market shows no stat bars"
glow_to Return market garage_car "$title_region" 0.1 "Accept did not bring the garage back"
turn_list Up 1 garage_car
glow_to Return garage_car-turned design "$title_region" 0.1 "DESIGN did not open the design list"
turn_list Down 3 design
glow_to Return design-turned frame "$title_region" 0.1 "RIGID FRAME did not open its shop"
is "$(difference design frame "$prices") > 0.03" || fail "the rigid frame shop shows no cash and cost"
turn_list Down 1 frame
glow_to Return frame-turned design_frame "$title_region" 0.1 "Buy on the frame did not bring the design list back"
turn_list Down 3 design_frame
# The paint shop is waited for by its title standing still: its clicks need
# the car it shows rebuilt, which the glow does not wait for.
key_to Return design_frame-turned paint "$title_region" 0.1 "PAINT did not open the paint shop"
is "$(difference design_frame paint "$palette") > 0.1" || fail "the paint shop shows no palette"
# Pure red, clicked three times a second apart: a click is not taken while
# the car is rebuilt after the shop opens, and the same swatch again
# changes nothing. The mouse leaves the glowing Back first: a click may be
# read where the mouse stood before it moved.
xdotool mousemove --window "$window" 28 437
sleep 0.5
for _ in 1 2 3; do
  xdotool mousemove --window "$window" 28 437 mousedown 1
  sleep 0.2
  xdotool mouseup 1
  sleep 0.8
done
park_mouse
# The garage moves behind the paint shop's title, so the design list is known
# by its rotary label, which the paint shop does not have; the label shows
# while the list still fades in, which takes no Esc, so its Back button must
# also glow.
wait_until design_paint rotary_list "Buy on the paint did not bring the design list back" 60 Return "" glow_stays
glow_to Escape design_paint garage_shopped "$title_region" 0.1 "Esc did not leave the design list"
turn_list Up 2 garage_shopped

# The championship's first race.
glow_to Return garage_shopped-turned championship "$title_region" 0.1 "CHAMPIONSHIP did not open the championship"
glow_to Return championship select_track "$title_region" 0.1 "Continue did not open the track choice"
loading() { is "$(share "$1" "$logo" "$white") > 0.05"; }
# The loading screen may pass between two shots when the course loads fast.
loading_or_race() { loading "$1" || in_race "$1"; }
wait_until loading loading_or_race "Race! brought neither the loading screen nor the race up" 60 Return
wait_until race in_race "the loading screen never brought the race up" 180
race_started=$SECONDS
key_to Escape race pause "$plates" 0.05 "Esc did not pause the race"
wait_until race_again in_race "Esc did not take the pause away" 60 Escape

# The autopilot drives to the finish; the finish screen comes up by itself.
finished() {
  ! in_race "$1" && is "$(difference race "$1" "$title_region") > 0.05 && $(share "$1" "$place" "$light_blue") > 0.02"
}
# The race has 10 minutes: a shot every 2 s while it shows, as the race needs
# the machine more than the script does, and often once it is gone, as the
# finish screen passes by itself. The lap plate's changes are counted for the
# failure's message: a machine too loaded for the race's frames (over 1/17 s
# a frame moves no car) shows no lap at all.
cp "$work/race_again.png" "$work/lap.png"
laps=0
while :; do
  alive
  shot finish
  finished finish && { keep finish; break; }
  [ $((SECONDS - race_started)) -gt 600 ] &&
    fail "the race did not finish in 10 minutes ($laps lap changes seen, load average $(cut -d' ' -f1-3 /proc/loadavg))"
  if in_race finish; then
    if is "$(difference lap finish "$lap_digits") > 0.1"; then
      cp "$work/finish.png" "$work/lap.png"
      laps=$((laps + 1))
    fi
    sleep 2
  else
    sleep 0.25
  fi
done
race_seconds=$((SECONDS - race_started))
# Text of the table's rows (white and orange), the award screen's light-blue
# title, the garage's grey bar.
rows_text='(r > 0.75 && g > 0.75 && b > 0.75) || (r > 0.8 && g > 0.5 && g < 0.85 && b < 0.25)'
grey='abs(r - g) < 0.06 && abs(g - b) < 0.06 && r > 0.6'
# The rows' narrow face fills 0.02 of a column (the race behind the finish
# screen 0.002 at most).
results() { is "$(share "$1" "$race_times" "$rows_text") > 0.01 && $(share "$1" "$best_laps" "$rows_text") > 0.01"; }
awards() { is "$(share "$1" "$bonus_title" "$light_blue") > 0.15"; }
garage() { is "$(share "$1" "$bonus_bar" "$grey") > 0.5"; }
wait_until results results "the finish screen did not hand over to the results" 120 "" "" glow_stays
wait_until awards awards "Continue did not show the award points" 60 Return "" glow_stays
# The bonus bar still grows as the garage comes up; its Back button glows
# once the garage takes keys (a retapped Return would leave it).
wait_until garage_raced garage "Continue did not bring the garage back" 60 Return "" glow_stays

# The settings road and the way out: OPTIONS, GRAPHICS, row 5 (particles)
# turned with Right, Back, Back, Esc (QUIT) and Enter (Yes).
glow_to Escape garage_raced main_again "$title_region" 0.1 "Esc did not leave the garage"
turn_list Down 3 main_again
glow_to Return main_again-turned options "$title_region" 0.1 "OPTIONS did not open its list"
glow_to Return options graphics "$rows" 0.08 "GRAPHICS showed no rows"
before=graphics
for i in 1 2 3 4 5; do
  key_to Down "$before" "graphics_row$i" "$rows" 0.005 "Down did not move the row bar to row $i"
  before=graphics_row$i
done
key_to Right graphics_row5 particles "$rows" 0.005 "Right did not turn the particles row"
glow_to Escape particles options_back "$title_region" 0.1 "Back did not leave the graphics rows"
glow_to Escape options_back main_back "$title_region" 0.1 "Back did not leave the options"
key_to Escape main_back quit "$quit_plates" 0.08 "Esc on the main menu showed no Yes and No plates"
press Return
game_wait_for_exit
[ -n "$status" ] || fail "Yes did not end the game within 10 s"
game=""
[ "$status" -eq 0 ] || fail "exit code $status after Yes"

# The settings: the particles turned on, the rest as seeded.
[ "$(i32s "$settings" 36 1)" = 1 ] || fail "particles saved as $(i32s "$settings" 36 1), on (1) wanted"
[ "$(i32s "$settings" 28 1)" = 2 ] || fail "the heavy-vehicle value changed to $(i32s "$settings" 28 1)"
[ "$(i32s "$settings" 48 1)/$(i32s "$settings" 8 1)/$(i32s "$settings" 32 1)" = "$seeded_looks" ] ||
  fail "shadow, reflection or blur changed"

# The career: one championship race booked after the purchases.
read -r cash points <<< "$(f32s "$career" 152 2)"
read -r level <<< "$(i32s "$career" 160 1)"
read -r wins races <<< "$(i32s "$career" 204 2)"
read -r -a awards <<< "$(f32s "$career" 164 10)"
first_place=$(i32s "$career" 232 1)
[ "$races" = 1 ] || fail "races $races after one race"
[ "$(i32s "$career" 444 1)" = 1 ] || fail "race mode $(i32s "$career" 444 1), the championship's 1 wanted"
if [ "$first_place" = 1 ]; then [ "$wins" = 1 ]; else [ "$wins" = 0 ]; fi ||
  fail "wins $wins with the first race's best place $first_place"
is "$cash == 1400 + $points + 10000 * ($level - 1)" ||
  fail "cash $cash, not 1400 + $points points + 10000 x (level $level - 1)"
if [ "$level" = 1 ]; then
  sum=$(tr ' ' '\n' <<< "${awards[*]}" | awk '{ s += $1 } END { print s + 0 }')
  is "$sum == $points" || fail "the award counters sum to $sum, not the $points points"
fi
[ "$(i32s "$career" 212 1)" = 0 ] || fail "owned model $(i32s "$career" 212 1), 0 wanted"
[ "$(i32s "$career" 20 1)" = 1 ] || fail "owned frame $(i32s "$career" 20 1), 1 wanted"
read -r -a paint <<< "$(f32s "$career" 52 21)"
for area in 0 1 2 3 4 5 6; do
  r=${paint[$((3 * area))]} g=${paint[$((3 * area + 1))]} b=${paint[$((3 * area + 2))]}
  is "$r > 0.9699 && $r < 0.9701 && $g == 0 && $b == 0" || fail "paint area $area is $r $g $b, 0.97 0 0 wanted"
done

echo "playthrough: place $first_place, $points points at level $level, cash $cash; the race to the finish $race_seconds s; the whole run $((SECONDS - game_started)) s"
