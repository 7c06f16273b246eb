#!/usr/bin/env bash
# The push buttons in the real game: from the title Enter leads to the main
# menu; Esc there opens the quit confirmation with its Yes and No plates; Esc
# (No) returns to the main menu; Esc and then Enter (Yes) end the game, which
# exits 0 with the career saved. The screens are left as buttons-NAME.png
# in the build folder. Screenshots are judged by regions.
set -euo pipefail
source "$(dirname "$0")/support/game.bash"
game_open buttons "${1:-}"

# Screen regions as WxH+X+Y, Y from the top of the 800 x 600 screen.
# The No plate and the right of the Yes plate, clear of the main menu's
# turning list.
plates=199x64+370+312

game_start "$build"
game_wait_for_window "the game ended before its window opened" "no window titled Velocade shown"
window=$game_window
game_reach_main_menu

# Each screen is waited for by its title; the garage turns behind the plates.
key_to Escape main quit "$game_title_band" 0.1 "Esc on the main menu did not open the confirmation"
is "$(difference main quit "$plates") > 0.08" || fail "Esc on the main menu showed no Yes and No plates"

key_to Escape quit back "$game_title_band" 0.1 "No did not leave the confirmation"
is "$(difference quit back "$plates") > 0.08" && is "$(difference main back "$game_title_band") < 0.05" ||
  fail "No did not return to the main menu"

files="$XDG_DOCUMENTS_DIR/Velocade"
[ -f "$files/career.inf" ] || fail "no career file after the start-up"
rm -f "$files/career.inf"
key_to Escape back quit_again "$game_title_band" 0.1 "Esc did not open the confirmation again"
is "$(difference main quit_again "$plates") > 0.08" || fail "Esc did not open the confirmation again"
press Return
game_wait_for_exit
[ -n "$status" ] || fail "Yes did not end the game within 10 s"
game=""
[ "$status" -eq 0 ] || fail "exit code $status after Yes"
[ -f "$files/career.inf" ] || fail "the career was not saved at the end"
echo "buttons: Esc opens the confirmation, No returns, Yes ends the game with exit 0 and the career saved"
