#!/usr/bin/env bash
# The settings road and the way out, by keys alone, from a settings file with
# particles off and two pairs of heavy vehicles asked for: main menu, OPTIONS,
# GRAPHICS, the particles row turned on, Back, Back, Esc (QUIT) and Enter
# (Yes). The options list, the graphics rows with their bar and arrows, and
# the quit plates each show in their region; the game ends by itself with
# exit code 0 and saves particles on, keeping the rest of the file. The
# screenshots are left as options_quit-NAME.png in the build folder.
set -euo pipefail
source "$(dirname "$0")/support/game.bash"
game_open options_quit "${1:-}" od

# Screen regions as WxH+X+Y, Y from the top of the 800 x 600 screen.
title_region=420x80+0+0
rows=480x300+170+130      # the graphics rows, their bar and arrows
plates=199x64+370+312     # the No plate and the right of the Yes plate

files="$XDG_DOCUMENTS_DIR/Velocade"
settings="$files/menu.inf"
value() { od -An -v -t d4 -j "$1" -N 4 "$settings" | tr -d ' '; }
put() { printf "$(printf '\\x%02x\\x00\\x00\\x00' "$2")" | dd of="$settings" bs=1 seek="$1" conv=notrunc status=none; }
mkdir -p "$files"
cp "$build/base/menu.inf" "$settings"
put 28 2  # heavy vehicles: twice this many, none ever given a body
put 36 0  # particles off
seeded_shadow=$(value 48) seeded_reflection=$(value 8) seeded_blur=$(value 32)

game_start "$build"
game_wait_for_window "the game ended before its window opened" "no window titled Velocade shown"
window=$game_window
game_reach_main_menu

turn_list Down 3 main
key_to Return main-turned options "$title_region" 0.05 "OPTIONS did not open its list"
key_to Return options graphics "$rows" 0.08 "GRAPHICS showed no rows"
for _ in 1 2 3 4 5; do press Down; sleep 0.4; done
sleep 1
shot graphics_row5
is "$(difference graphics graphics_row5 "$rows") > 0.01" || fail "Down did not move the row bar"
press Right
sleep 1  # the row takes it in the next frame
shot particles_on
keep particles_on
key_to Escape particles_on options_back "$title_region" 0.05 "Esc did not leave the graphics rows"
key_to Escape options_back main_back "$title_region" 0.05 "Esc did not leave the options list"
key_to Escape main_back quit "$game_title_band" 0.1 "Esc on the main menu did not open the confirmation"
is "$(difference main_back quit "$plates") > 0.08" || fail "Esc on the main menu showed no Yes and No plates"
press Return
game_wait_for_exit
[ -n "$status" ] || fail "Yes did not end the game within 10 s"
game=""
[ "$status" -eq 0 ] || fail "exit code $status after Yes"

[ "$(value 36)" = 1 ] || fail "particles not saved on (value $(value 36))"
[ "$(value 28)" = 2 ] || fail "the heavy-vehicle value changed to $(value 28)"
[ "$(value 48)" = "$seeded_shadow" ] && [ "$(value 8)" = "$seeded_reflection" ] &&
  [ "$(value 32)" = "$seeded_blur" ] || fail "shadow, reflection or blur changed"
echo "options_quit: options, graphics (row 5 turned particles on), quit with Yes; exit 0, settings saved; $((SECONDS - game_started)) s"
