#!/usr/bin/env bash
# The race harness under the X display of the test run: loads races, leaves
# them through Restart and Exit, quits in every phase of a race's life, and
# each time shuts the game down in order with both user files saved.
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
summary=$(grep '^race ' <<<"$out" | tail -n 1)
for key in tracks=1 cycles=2 load_ms_first= load_ms_median= leave_ms_median= rss_mb_first= rss_mb_last=; do
  grep -q " $key" <<<"$summary" || fail "summary without $key: $summary"
done

for phase in loading bake race pause leaving; do
  run_race --quit-in "$phase" --race-seconds 1
  grep -q "^quit phase=$phase\$" <<<"$out" || fail "no quit in phase $phase: $out"
done
echo "race: ok"
