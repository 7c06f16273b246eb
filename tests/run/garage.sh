#!/usr/bin/env bash
# The garage behind the main menu, seen as a player sees it: the game runs
# twice with a career whose car has all seven paint areas pure red, then pure
# blue. Three seconds after the main menu opens, the middle of the screen
# shows at least 2,000 strongly red pixels in the red run; in the blue run
# under a tenth of that count are red and about as many are blue. The shots
# are left as garage-red.png and garage-blue.png in the build folder.
set -euo pipefail
source "$(dirname "$0")/support/game.bash"
game_open garage "${1:-}"

middle=400x300+200+150

# A career file for the player's documents folder: the default one with the
# seven paint colours (bytes 52..135, three little-endian floats each)
# replaced by $1 (red, green or blue at 1, the others at 0).
write_career() {
  local one='\x00\x00\x80\x3f' zero='\x00\x00\x00\x00' colour="" area
  case $1 in
    red) colour="$one$zero$zero" ;;
    blue) colour="$zero$zero$one" ;;
  esac
  mkdir -p "$XDG_DOCUMENTS_DIR/Velocade"
  {
    head -c 52 "$build/base/career.inf"
    for area in 1 2 3 4 5 6 7; do printf "$colour"; done
    tail -c +137 "$build/base/career.inf"
  } > "$XDG_DOCUMENTS_DIR/Velocade/career.inf"
  [ "$(stat -c %s "$XDG_DOCUMENTS_DIR/Velocade/career.inf")" = "$(stat -c %s "$build/base/career.inf")" ] ||
    fail "the career file came out the wrong size"
}

# Pixels of shot $1 in the middle of the screen whose channel $2 (r or b) is
# over 2.5 times each of the other two.
strong() {
  local test
  case $2 in
    r) test='r > 0.1 && r > 2.5 * g && r > 2.5 * b' ;;
    b) test='b > 0.1 && b > 2.5 * r && b > 2.5 * g' ;;
  esac
  convert "$work/$1.png" -crop "$middle" +repage -fx "$test ? 1 : 0" -format '%[fx:round(mean * w * h)]\n' info:
}

# Runs the game with paint $1 to the main menu and shoots the garage 3 s on.
garage_shot() {
  write_career "$1"
  game_start "$build"
  game_wait_for_window "the game ended before its window opened" "no window titled Velocade shown"
  window=$game_window
  game_reach_main_menu
  sleep 3
  alive
  shot "$1"
  cp "$work/$1.png" "$build/garage-$1.png"
  kill -KILL "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  game=""
  rm -rf "$XDG_DOCUMENTS_DIR/Velocade"
}

garage_shot red
garage_shot blue
red_in_red=$(strong red r)
red_in_blue=$(strong blue r)
blue_in_blue=$(strong blue b)
echo "garage: red paint: $red_in_red red pixels; blue paint: $red_in_blue red, $blue_in_blue blue"
is "$red_in_red >= 2000" || fail "the red car showed only $red_in_red strongly red pixels"
is "$red_in_blue * 10 < $red_in_red" || fail "the blue car still showed $red_in_blue red pixels"
is "$blue_in_blue * 10 >= $red_in_red * 8" || fail "the blue car showed only $blue_in_blue blue pixels"
