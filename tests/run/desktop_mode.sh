#!/usr/bin/env bash
# A display without the settings' mode: on a screen of its own, 1024 x 768
# with no 800 x 600 mode, the game at its default 800 x 600 setting takes the
# desktop's mode. The window test then checks the renderer's sizes and that a
# click at the bottom-right corner maps to (800, 600) in the interface space;
# the real game's title must fill the whole screen.
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
for tool in Xvfb import convert xdotool; do
  command -v "$tool" > /dev/null || { echo "desktop_mode: $tool is missing" >&2; exit 1; }
done

fail() {
  echo "desktop_mode: $*" >&2
  [ -e "$work/title.png" ] && cp "$work/title.png" "$build/desktop_mode-fail-title.png"
  exit 1
}
source "$(dirname "$0")/support/game.bash"
work="$game_home/shots"
mkdir -p "$work"

display=""
for n in $(seq 200 299); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
done
[ -n "$display" ] || fail "no free X display"
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
trap 'game_cleanup; kill $xvfb 2>/dev/null || true; wait $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
export DISPLAY=":$display"

(cd "$build" && tests/velocade_tests --gtest_filter='DesktopMode.*') || fail "the window test failed"

# Mean red, green and blue and the grey level's spread of a region, 0..1.
colour() {
  convert "$work/title.png" -crop "$1" +repage \
    -format '%[fx:mean.r] %[fx:mean.g] %[fx:mean.b] %[fx:standard_deviation]\n' info:
}
yellow() { read -r r g b _ < <(colour "$1"); is "$r > 0.4 && $g > 0.3 && $b < 0.25"; }

game_start "$build"
game_wait_for_window "the game ended before its window opened" "no window titled Velocade shown"
window=$game_window
size=$(xwininfo -id "$game_window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
[ "$size" = 1024x768 ] || fail "the window is $size, not the screen's 1024x768"

# The title's backdrop is yellow from edge to edge above the band; the band
# runs out to the right edge.
title=0
for _ in $(seq 160); do
  kill -0 "$game" 2>/dev/null || fail "the game ended by itself"
  shot title
  yellow 64x64+0+100 && yellow 64x64+960+100 && { title=1; break; }
  sleep 0.25
done
[ "$title" = 1 ] || fail "the title never filled the screen's width"
sleep 2
shot title
yellow 64x64+960+100 || fail "the right edge of the title is not the backdrop"
read -r _ _ _ spread < <(colour 160x110+864+630)
is "$spread > 0.05" || fail "the band does not reach the bottom-right corner ($spread)"

kill -TERM "$game"
wait "$game" || fail "the game did not end cleanly"
game=""
echo "desktop_mode: the window, the renderer, the mouse and the title follow the 1024x768 desktop"
