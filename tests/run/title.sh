#!/usr/bin/env bash
# The real game's first screens under the X display of the test run: the
# intro splash, then the title screen, and Enter leading on to the main menu.
# Screenshots are judged by regions (bright, orange, not flat, changed), never
# pixel by pixel. The generator always makes the interface textures, so a flat
# splash or an untextured title fails.
set -euo pipefail
source "$(dirname "$0")/support/game.bash"
game_open title "${1:-}"

# Screen regions as WxH+X+Y, Y from the top of the 800 x 600 screen.
logo=300x150+250+145
band=800x90+0+485
prompt=170x50+330+545  # "ENTER"
top_strip=800x70+0+0

# Mean and standard deviation of the grey levels of a region, 0..1.
grey() { convert "$work/$1.png" -crop "$2" +repage -colorspace gray -format '%[fx:mean] %[fx:standard_deviation]\n' info:; }
# Pixels of a region in the prompt's light blue.
blue_pixels() {
  convert "$work/$1.png" -crop "$prompt" +repage -fuzz 12% -fill black +opaque 'rgb(56,227,255)' \
    -fill white -opaque 'rgb(56,227,255)' -colorspace gray -format '%[fx:round(mean*w*h)]' info:
}

game_start "$build"
game_wait_for_window "the game ended before its window opened" "no window titled Velocade shown"
window=$game_window

# The splash fades in after the start-up; its brightest frame must show the
# textured picture, not a flat quad.
brightest=0
for _ in $(seq 120); do
  alive
  shot now
  read -r mean spread < <(grey now 800x600+0+0)
  if is "$mean > $brightest"; then brightest=$mean; splash_spread=$spread; cp "$work/now.png" "$work/splash.png"; fi
  is "$brightest > 0.05 && $mean < $brightest / 2" && break  # fading out again
  sleep 0.25
done
is "$brightest > 0.05" || fail "the intro splash never showed"
is "$splash_spread > 0.04" || fail "the intro splash is flat: no interface texture drawn ($splash_spread)"

# The title: an orange backdrop.
game_wait_for_title
[ "$textured" = 1 ] || fail "the title screen never came up after the splash"

read -r _ spread < <(grey title "$logo")
is "$spread > 0.08" || fail "the logo region of the title is flat ($spread)"
read -r _ spread < <(grey title "$band")
is "$spread > 0.08" || fail "the band region of the title is flat ($spread)"
# The prompt comes once the initial load is done and blinks: its text
# is sometimes all there and sometimes mostly gone.
most=0 least=1000000
for _ in $(seq 120); do
  alive
  shot prompt
  n=$(blue_pixels prompt)
  [ "$n" -gt "$most" ] && most=$n
  [ "$n" -lt "$least" ] && least=$n
  [ "$most" -gt 600 ] && [ "$least" -lt $((most / 2)) ] && break
  sleep 0.1
done
[ "$most" -gt 600 ] || fail "no prompt on the title screen (at most $most prompt pixels)"
[ "$least" -lt $((most / 2)) ] || fail "the prompt does not blink ($least to $most prompt pixels)"

# Enter is taken once the loader is idle; until then the title stays.
game_leave_title
is "$(difference title main) > 0.15" || fail "the title came back after Enter"
read -r _ spread < <(grey main "$top_strip")
is "$spread > 0.05" || fail "no band at the top of the main menu ($spread)"
! game_title_backdrop main || fail "the main menu still shows the title backdrop"

kill -TERM "$game"
game_wait_for_exit
[ -n "$status" ] || fail "the game did not end within 10 s of SIGTERM"
[ "$status" -eq 0 ] || fail "the game did not end cleanly (exit code $status)"
game=""
echo "title: splash, title with logo, band and blinking prompt, Enter to the main menu"
