# Shared by the scripts that run the real game: a fresh home with an empty
# documents folder (removed at exit, with any game still running killed),
# the silent sound driver, and the wait for the game's window. A script
# either defines fail() before it sources this file or opens with game_open.

game_home=$(mktemp -d)
game=""
game_cleanup() {
  if [ -n "$game" ] && kill -0 "$game" 2>/dev/null; then kill -KILL "$game" 2>/dev/null || true; fi
  rm -rf "$game_home"
}
trap game_cleanup EXIT
export HOME="$game_home" XDG_DOCUMENTS_DIR="$game_home/Documents" XDG_CONFIG_HOME="$game_home/.config"
export ALSOFT_DRIVERS=null
mkdir -p "$XDG_DOCUMENTS_DIR"

# The opening of a script that drives the game's screens, named $1, on build
# folder $2 (as $build): the X display and the screen tools (import, convert,
# compare, xdotool and any named after the folder) are checked; $work holds
# the shots; fail() says what failed and after how long and copies every shot
# into the build folder as $1-fail-NAME.png; keep NAME copies one there as
# $1-NAME.png; alive() fails once the game has ended. $game_started is the
# script's start in $SECONDS.
game_open() {
  game_script=$1
  build=$(cd "${2:?build folder}" && pwd)
  shift 2
  [ -n "${DISPLAY:-}" ] || { echo "$game_script: no X display" >&2; exit 1; }
  local tool
  for tool in import convert compare xdotool "$@"; do
    command -v "$tool" > /dev/null || { echo "$game_script: $tool is missing" >&2; exit 1; }
  done
  game_started=$SECONDS
  work="$game_home/shots"
  mkdir -p "$work"
  fail() {
    echo "$game_script: $* (after $((SECONDS - game_started)) s)" >&2
    local image
    for image in "$work"/*.png; do
      [ -e "$image" ] && cp "$image" "$build/$game_script-fail-$(basename "$image")"
    done
    exit 1
  }
  keep() { cp "$work/$1.png" "$build/$game_script-$1.png"; }
  alive() { kill -0 "$game" 2>/dev/null || fail "the game ended by itself"; }
}

# Starts the game of build folder $1 in it, its id in $game; $2 names
# another build of the game in that folder (tests/velocade_autodrive).
game_start() {
  (cd "$1" && exec "./${2:-velocade}") &
  game=$!
}

# The id of the game's window once it is shown (it is made hidden and shown
# once its contexts exist) in $game_window; fails with $1 when the game ends
# first, with $2 when no window shows within 30 s.
game_wait_for_window() {
  game_window=""
  for _ in $(seq 300); do
    kill -0 "$game" 2>/dev/null || fail "$1"
    game_window=$(xdotool search --all --pid "$game" --name '^Velocade$' 2>/dev/null | head -n 1 || true)
    [ -n "$game_window" ] && xwininfo -id "$game_window" | grep -q 'Map State: IsViewable' && return
    sleep 0.1
  done
  fail "$2"
}

# Screenshots of the display into "$work/NAME.png", the game's window raised
# first (other tests' windows may open on the same display). The script sets
# $work and $window.
shot() {
  xdotool windowraise "$window" 2>/dev/null || true
  import -window root "$work/$1.png" 2>/dev/null || fail "no screenshot"
}
# Root-mean-square difference of two screenshots, 0..1, over region $3
# (WxH+X+Y, Y from the top) or the whole screen.
difference() {
  local region=${3:-800x600+0+0}
  compare -metric RMSE "$work/$1.png[$region]" "$work/$2.png[$region]" null: 2>&1 |
    sed 's/.*(\(.*\))/\1/'
}
is() { awk "BEGIN { exit !($*) }"; }
# The same over the title band's white letters alone: the garage seen
# through the band and the band's scrolling stripes stay below the cut, so
# two shots of one screen match however far the garage has turned.
title_text_difference() {
  local a b
  for a in "$1" "$2"; do
    convert "$work/$a.png[$game_title_band]" -colorspace gray -threshold 85% "$work/$a-text.png"
  done
  compare -metric RMSE "$work/$1-text.png" "$work/$2-text.png" null: 2>&1 |
    sed 's/.*(\(.*\))/\1/'
}
# Holds key $1 for a few frames (the game takes a tap even when it falls
# between two slow frames), shorter than the 0.35 s after which a held
# arrow repeats.
press() {
  xdotool windowraise "$window" windowfocus "$window" 2>/dev/null || true
  xdotool keydown "$1"
  sleep 0.2
  xdotool keyup "$1"
}

# A key, then the wait for the screen to settle, since a press during a fade
# is not taken: fading out and in take about 1.3 s of frames, far longer on a
# busy machine, where the 3D garage behind the menus makes frames so slow
# that some count no time at all. After 2.5 s the title band at the top left
# is watched until two shots 0.7 s apart match (at most 10 s more).
game_title_band=300x45+0+0
press_and_settle() {
  alive
  press "$1"
  sleep 2.5
  local waited=$SECONDS
  shot settle_before
  while [ $((SECONDS - waited)) -lt 10 ]; do
    sleep 0.7
    shot settle_after
    # The band's stripes scroll: 0.009 apart on a screen that stands.
    is "$(difference settle_before settle_after "$game_title_band") < 0.015" && return
    mv "$work/settle_after.png" "$work/settle_before.png"
  done
}

# Taps key $1 on the screen of shot $2 and settles, then again while the
# title band still shows $2's title (three taps in all): a tap is not taken
# while a screen fades or a car is rebuilt, which takes seconds on a busy
# machine. Leaves the new screen as shot $3; false when its title never came.
press_for_new_title() {
  local tap
  for tap in 1 2 3; do
    press_and_settle "$1"
    shot "$3"
    is "$(difference "$2" "$3" "$game_title_band") > 0.1" && return
  done
  return 1
}

# From the start to the main menu: the title is up once its backdrop is
# orange (or, with no interface textures, once the splash time has passed),
# and Enter is taken once the initial load is done. Leaves the title as shot
# "title" and the main menu, fully in, as shot "main"; $textured says whether
# the interface textures were drawn. The script defines alive().
game_sky=300x60+450+300  # the title's backdrop beside the logo
game_title_backdrop() {
  local r g b
  read -r r g b < <(convert "$work/$1.png" -crop "$game_sky" +repage \
    -format '%[fx:mean.r] %[fx:mean.g] %[fx:mean.b]\n' info:)
  is "$r > 0.6 && $g > 0.4 && $b < 0.3"
}
game_reach_main_menu() {
  local opened=$SECONDS menu=0
  textured=0
  for _ in $(seq 240); do
    alive
    shot title
    game_title_backdrop title && { textured=1; break; }
    [ $((SECONDS - opened)) -gt 20 ] && break
    sleep 0.25
  done
  sleep 2  # fully faded in
  shot title
  for _ in $(seq 40); do
    alive
    press Return
    sleep 1
    shot main
    if is "$(difference title main) > 0.15"; then
      [ "$textured" = 1 ] && game_title_backdrop main && continue
      menu=1
      break
    fi
  done
  [ "$menu" = 1 ] || fail "Enter never left the title screen"
  sleep 2
  shot main
}

# Waits up to 10 s for the game to end; its exit code in $status, empty when
# it is still running.
game_wait_for_exit() {
  status=""
  for _ in $(seq 100); do
    if ! kill -0 "$game" 2>/dev/null || [ "$(awk '{print $3}' "/proc/$game/stat" 2>/dev/null)" = Z ]; then
      wait "$game" && status=0 || status=$?
      break
    fi
    sleep 0.1
  done
}
