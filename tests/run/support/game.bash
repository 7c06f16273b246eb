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
# $work and $window. The PNG is written with light compression: the default
# takes half a second a shot, the wait loops take hundreds.
shot() {
  xdotool windowraise "$window" 2>/dev/null || true
  import -window root -quality 21 "$work/$1.png" 2>/dev/null || fail "no screenshot"
}
# Root-mean-square difference 0..1 of two image files (each may name a region
# as FILE[WxH+X+Y]).
image_difference() {
  compare -metric RMSE "$1" "$2" null: 2>&1 | sed 's/.*(\(.*\))/\1/'
}
# The same of two screenshots over region $3 (WxH+X+Y, Y from the top) or the
# whole screen.
difference() {
  local region=${3:-800x600+0+0}
  image_difference "$work/$1.png[$region]" "$work/$2.png[$region]"
}
is() { awk "BEGIN { exit !($*) }"; }
# The share 0..1 of the pixels of region $2 of shot $1 for which the
# ImageMagick expression $3 (over r, g, b) holds.
share() {
  convert "$work/$1.png" -crop "$2" +repage -fx "$3" -format '%[fx:mean]' info:
}
# The same over the title band's white letters alone: the garage seen
# through the band and the band's scrolling stripes stay below the cut, so
# two shots of one screen match however far the garage has turned.
title_text_difference() {
  local a
  for a in "$1" "$2"; do
    convert "$work/$a.png[$game_title_band]" -colorspace gray -threshold 85% "$work/$a-text.png"
  done
  image_difference "$work/$1-text.png" "$work/$2-text.png"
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

# Screens are known by regions, and no screen ever stands quite still: the
# titles sway, the bands' stripes scroll and the garage turns behind them. So
# a change is measured against the shot before the key: region $3 of shot $2
# has come to rest after leaving shot $1 once two more shots 0.5 s apart each
# moved less than half as much from the last as from $1 (a fade is slow on a
# loaded machine) while still differing from $1 by more than $4.
game_title_band=300x45+0+0  # every menu screen's title, above the garage
came_to_rest() {
  local before=$1 name=$2 region=$3 threshold=$4 changed _
  for _ in 1 2; do
    cp "$work/$name.png" "$work/$name-prev.png"
    sleep 0.5
    shot "$name"
    changed=$(difference "$before" "$name" "$region")
    is "$changed > $threshold && 2 * $(difference "$name-prev" "$name" "$region") < $changed" || return 1
  done
}

# Most menu screens have a button at the bottom right (Quit, Back, Continue,
# Race!) under where park_mouse leaves the mouse. A button's plate turns
# light blue while it is hovered, and it takes the hover only once its screen
# has faded in (0.95) with no switch pending: that glow says the screen is
# settled. A key flashes its button the same way for half a second, so the
# glow counts once a shot half a second later still shows it.
game_glow=40x8+746+544  # the plate right of the label of a button at (660, 28) or (655, 42)
park_mouse() { xdotool mousemove --window "$window" 720 548; }
glows() { is "$(share "$1" "$game_glow" 'b > 0.8 && g > 0.7 && r < 0.5') > 0.5"; }
# The glow shows on shot $1 and on a new one half a second later.
glow_stays() {
  glows "$1" || return 1
  sleep 0.5
  shot "$1"
  glows "$1"
}
# The settle test of key_to for screens with that button: as came_to_rest,
# but the glow stays while region $3 still differs from shot $1 by more
# than $4.
glow_settled() {
  glow_stays "$2" && is "$(difference "$1" "$2" "$3") > $4"
}

# A tap that changed nothing is given again after this many seconds: a tap
# is lost while a screen fades or a car is rebuilt, and a taken one shows
# within a frame or two (the old screen starts to fade at once).
game_tap_again_s=5

# Taps key $1 (none when empty) on a settled screen, then waits until region
# $4 of a new shot $3 differs from shot $2 by more than $5 and has come to
# rest (or passes the settle test $8, given $2 to $5), and keeps $3; fails
# with $6 after $7 s (default 60).
key_to() {
  local key=$1 before=$2 name=$3 region=$4 threshold=$5 what=$6 limit=${7:-60} settled=${8:-came_to_rest}
  local waited=$SECONDS pressed=$SECONDS
  [ -n "$key" ] && press "$key"
  while :; do
    alive
    shot "$name"
    if is "$(difference "$before" "$name" "$region") > $threshold"; then
      $settled "$before" "$name" "$region" "$threshold" && { keep "$name"; return; }
    elif [ -n "$key" ] && [ $((SECONDS - pressed)) -ge "$game_tap_again_s" ]; then
      press "$key"
      pressed=$SECONDS
    fi
    [ $((SECONDS - waited)) -gt "$limit" ] && fail "$what"
    sleep 0.25
  done
}

# Waits until the test $2 (a command given the shot's name) holds for a new
# shot $1 and keeps it; fails with $3 after $4 s. With a key $5 it taps that
# first, and again while the test fails. With a region $6 the test must also
# hold on a shot half a second later whose region moved less than 0.02 from
# the one before: the screen has faded in and takes keys. With a settle
# test $7 (given the shot's name) in place of the region, the test must
# hold again after it.
wait_until() {
  local name=$1 test=$2 what=$3 limit=$4 key=${5:-} region=${6:-} settled=${7:-}
  local waited=$SECONDS pressed=$SECONDS
  [ -n "$key" ] && press "$key"
  while :; do
    alive
    shot "$name"
    if $test "$name"; then
      if [ -n "$settled" ]; then
        $settled "$name" && $test "$name" && { keep "$name"; return; }
      elif [ -z "$region" ]; then
        keep "$name"
        return
      else
        cp "$work/$name.png" "$work/$name-prev.png"
        sleep 0.5
        shot "$name"
        $test "$name" && is "$(difference "$name-prev" "$name" "$region") < 0.02" && { keep "$name"; return; }
      fi
    fi
    [ $((SECONDS - waited)) -gt "$limit" ] && fail "$what"
    if [ -n "$key" ] && [ $((SECONDS - pressed)) -ge "$game_tap_again_s" ]; then
      press "$key"
      pressed=$SECONDS
    fi
    sleep 0.25
  done
}

# The rotary list's label as a mask of its light-blue letters, as shot
# "$1-label": the cogs behind it turn all the time, the label only when the
# list does (and wobbles a little while it stands).
game_list_label=190x55+95+255
game_label_letters='b > 0.8 && g > 0.6 && r < 0.35'
label_mask() {
  convert "$work/$1.png" -crop "$game_list_label" +repage -fx "$game_label_letters" "$work/$1-label.png"
}
label_moved() { is "$(difference "$1-label" "$2-label") > 0.3"; }
# The rotary list is up on shot $1: its label's letters show.
rotary_list() { is "$(share "$1" "$game_list_label" "$game_label_letters") > 0.05"; }
# A list step: taps key $1 $2 times on the settled screen of shot $3, each
# time waiting for the label to turn and come to rest (a tap that turned
# nothing is given again, as in key_to); the last shot is $3-turned.
turn_list() {
  local key=$1 times=$2 from=$3 before=$3 name i waited pressed
  label_mask "$from"
  for i in $(seq "$times"); do
    name=$from-turn$i
    press "$key"
    waited=$SECONDS pressed=$SECONDS
    while :; do
      alive
      shot "$name"
      label_mask "$name"
      if label_moved "$before" "$name"; then
        cp "$work/$name-label.png" "$work/$name-prev-label.png"
        sleep 0.5
        shot "$name"
        label_mask "$name"
        label_moved "$name-prev" "$name" || break
      elif [ $((SECONDS - pressed)) -ge "$game_tap_again_s" ]; then
        press "$key"
        pressed=$SECONDS
      fi
      [ $((SECONDS - waited)) -gt 60 ] && fail "$key did not turn the list on $from"
      sleep 0.25
    done
    before=$name
  done
  cp "$work/$before.png" "$work/$from-turned.png"
}

# From the start to the main menu: the title is up once its backdrop is
# orange (or, with no interface textures, once the splash time has passed),
# and Enter is taken once the initial load is done. game_wait_for_title
# leaves the title, fully in, as shot "title" and says in $textured whether
# the interface textures were drawn; game_leave_title then leaves the main
# menu, come to rest, as shot "main". The script defines alive().
game_sky=300x60+450+300  # the title's backdrop beside the logo
game_title_backdrop() {
  local r g b
  read -r r g b < <(convert "$work/$1.png" -crop "$game_sky" +repage \
    -format '%[fx:mean.r] %[fx:mean.g] %[fx:mean.b]\n' info:)
  is "$r > 0.6 && $g > 0.4 && $b < 0.3"
}
game_wait_for_title() {
  local opened=$SECONDS _
  textured=0
  for _ in $(seq 240); do
    alive
    shot title
    game_title_backdrop title && { textured=1; break; }
    [ $((SECONDS - opened)) -gt 20 ] && break
    sleep 0.25
  done
  # Fully faded in once the backdrop stops brightening (within a second).
  for _ in $(seq 8); do
    sleep 0.25
    cp "$work/title.png" "$work/title-prev.png"
    shot title
    is "$(difference title-prev title "$game_sky") < 0.01" && break
  done
}
game_leave_title() {
  local menu=0 _
  # Enter switches at once when it is taken, so a tap that left the title
  # in place within a second was not.
  for _ in $(seq 40); do
    alive
    press Return
    for _ in 1 2 3 4; do
      sleep 0.25
      shot main
      is "$(difference title main) > 0.15" && break
    done
    if is "$(difference title main) > 0.15"; then
      [ "$textured" = 1 ] && game_title_backdrop main && continue
      menu=1
      break
    fi
  done
  [ "$menu" = 1 ] || fail "Enter never left the title screen"
  for _ in $(seq 40); do
    came_to_rest title main 800x600+0+0 0.15 && return
    sleep 0.25
    shot main
  done
  fail "the main menu never came to rest"
}
game_reach_main_menu() {
  game_wait_for_title
  game_leave_title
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
