#!/usr/bin/env bash
# The race harness under the X display of the test run: loads races, leaves
# them through Restart and Exit, quits in every phase of a race's life, and
# each time shuts the game down in order with both user files saved; races
# without drawing and drawn, with a picture, and the same seed twice ends
# with the cars in the same places.
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
[ -n "${DISPLAY:-}" ] || { echo "race: no X display" >&2; exit 1; }

fail() { echo "race: $*" >&2; exit 1; }
source "$(dirname "$0")/support/game.bash"

# Runs the harness with the given options; its output in $out.
run_race() {
  local code=0
  out=$(cd "$build" && timeout 120 tools/velocade_race "$@" 2>&1) || code=$?
  [ "$code" -eq 0 ] || fail "velocade_race $* exited $code: $out"
  grep -q '^user_files=saved$' <<<"$out" || fail "velocade_race $* did not save the user files: $out"
}

run_race --cycles 2 --restart --race-seconds 1
grep -q '^cycle 1 track=1 .* leave_ms=restart ' <<<"$out" || fail "cycle 1 did not leave through Restart: $out"
grep -Eq '^cycle 2 track=1 .* leave_ms=[0-9]+ ' <<<"$out" || fail "cycle 2 did not leave through Exit: $out"
grep -Eq '^start title_shown_ms=[0-9]+ title_ready_ms=[0-9]+$' <<<"$out" || fail "no start times: $out"
summary=$(grep '^race ' <<<"$out" | tail -n 1)
for key in tracks=1 cycles=2 load_ms_first= load_ms_median= leave_ms_median= rss_mb_first= rss_mb_last=; do
  grep -q " $key" <<<"$summary" || fail "summary without $key: $summary"
done

for phase in loading bake race pause leaving; do
  run_race --quit-in "$phase" --race-seconds 1
  grep -q "^quit phase=$phase\$" <<<"$out" || fail "no quit in phase $phase: $out"
done

# The value of one key of the last summary line.
summary_value() { grep '^race ' <<<"$out" | tail -n 1 | tr ' ' '\n' | sed -n "s/^$1=//p"; }

# Two races of 300 frames, one tick each; each load takes its own number of
# menu frames.
run_race --cycles 2 --race-seconds 5 --seed 3
ticks=$(summary_value ticks)
[ "${ticks:-0}" -eq 600 ] || fail "2 x 5 s of 60 frames a second ran ${ticks:-no} ticks: $out"
for key in race_s wall_s tick_us_median tick_us_max tick_us_mean sim_ratio checksum; do
  [ -n "$(summary_value $key)" ] || fail "summary without $key: $out"
done
[ -z "$(summary_value fps_median)" ] || fail "frame rates without --draw: $out"
checksum=$(summary_value checksum)
run_race --cycles 2 --race-seconds 5 --seed 3
[ "$(summary_value checksum)" = "$checksum" ] || fail "one seed, two checksums: $checksum and $(summary_value checksum)"

# A lap run: the player's four laps counted at the line, the finish at the
# fifth pass, lap times that add up to the race time, a stop soon after.
run_race --laps 4
laps=$(grep '^laps ' <<<"$out" | tail -n 1)
lap_value() { tr ' ' '\n' <<<"$laps" | sed -n "s/^$1=//p"; }
[ "$(lap_value final_lap)" = 4 ] || fail "the lap run did not finish in lap 4: $out"
[ "$(lap_value passes_off_line)" = 0 ] || fail "a lap counted away from the line: $laps"
[ "$(lap_value race_time)" = "$(lap_value lap_sum)" ] || fail "lap times do not add up to the race time: $laps"
awk -v s="$(lap_value stop_after_finish_s)" 'BEGIN { exit !(s >= 0 && s < 5) }' || fail "no stop within 5 s of the finish: $laps"
# The three opponents finish too, and the field's checks find nothing.
for key in laps=4 cars_finished=4 race_faults=0 cycles_unfinished=0; do
  grep -q " $key" <<<"$(grep '^race ' <<<"$out" | tail -n 1)" || fail "lap summary without $key: $out"
done
[ "$(grep -c '^opponent car=[123] laps=4 ' <<<"$out")" = 3 ] || fail "not every opponent has its four laps: $out"
! grep -q '^FAULT' <<<"$out" || fail "the field's checks failed: $out"

# The scripted ram into a standing opponent and run at a trackside object:
# one Aggressive Driver and one Destroyer, no more.
run_race --ram-scene --race-seconds 10
grep -q '^scene aggressive_driver_points=350 destroyer_points=100$' <<<"$out" || fail "the ram scene: $out"
# The same scene with its run at the nearest signpost, which it knocks over.
run_race --ram-sign --race-seconds 10
grep -q '^scene aggressive_driver_points=350 destroyer_points=100$' <<<"$out" || fail "the ram scene at a sign: $out"

shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
run_race --draw --race-seconds 1 --shot "$shots/race.png@0.5"
grep -q "^shot file=$shots/race.png seconds=0.50 saved\$" <<<"$out" || fail "no shot taken: $out"
# A PNG begins with its signature and an IHDR chunk holding width and height.
header=$(od -An -tx1 -N24 "$shots/race.png" | tr -d ' \n')
[ "$header" = 89504e470d0a1a0a0000000d494844520000032000000258 ] || fail "the shot is no 800x600 PNG: $header"
for key in fps_median frame_ms_p90 frame_ms_max; do
  [ -n "$(summary_value $key)" ] || fail "drawn race without $key: $out"
done
# The trackside objects at the start are drawn, and none resting beyond 150
# (give or take the tick's travel: the drawing may read the next tick's
# distances).
objects=$(grep '^objects cycle=1 ' <<<"$out") || fail "drawn race without an objects line: $out"
object_value() { tr ' ' '\n' <<<"$objects" | sed -n "s/^$1=//p"; }
awk -v n="$(object_value bodies_max)" -v d="$(object_value resting_farthest)" 'BEGIN { exit !(n > 0 && d <= 151) }' ||
  fail "objects drawn wrongly: $objects"
echo "race: ok"
