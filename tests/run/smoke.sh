#!/usr/bin/env bash
# The real game under the X display of the test run: it opens its window,
# runs its main loop, and on SIGTERM or SIGINT (which arrive as a quit event,
# like closing the window) shuts down in order and exits 0 within a few
# seconds, saving the settings and the career, without ever showing a
# message box.
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
[ -n "${DISPLAY:-}" ] || { echo "smoke: no X display" >&2; exit 1; }

fail() { echo "smoke: $*" >&2; exit 1; }
source "$(dirname "$0")/support/game.bash"

message_boxes() {
  for caption in ERROR "SHUTDOWN ERROR"; do
    xdotool search --all --pid "$game" --name "^$caption\$" 2>/dev/null || true
  done
}

# CPU time of the main thread in clock ticks: it grows only while the loop runs.
main_thread_ticks() { awk '{print $14 + $15}' "/proc/$game/task/$game/stat" 2>/dev/null || echo 0; }

run_once() {
  local signal=$1
  game_start "$build"
  game_wait_for_window "the game ended before its window opened ($signal run)" \
    "no window titled Velocade shown ($signal run)"

  # The start-up waits for the worker, then the loop renders without pause.
  local start
  start=$(main_thread_ticks)
  for _ in $(seq 300); do
    [ "$(main_thread_ticks)" -gt $((start + 50)) ] && break
    kill -0 "$game" 2>/dev/null || fail "the game ended by itself ($signal run)"
    sleep 0.1
  done
  [ "$(main_thread_ticks)" -gt $((start + 50)) ] || fail "the main loop does not run ($signal run)"
  [ -z "$(message_boxes)" ] || fail "a message box is open ($signal run)"

  # The start-up wrote the per-user files; they must be written again at exit.
  local files="$XDG_DOCUMENTS_DIR/Velocade"
  [ -f "$files/menu.inf" ] && [ -f "$files/career.inf" ] || fail "no per-user files after the start-up"
  rm -f "$files/menu.inf" "$files/career.inf"

  kill "-$signal" "$game"
  local status=""
  for _ in $(seq 100); do
    if ! kill -0 "$game" 2>/dev/null || [ "$(awk '{print $3}' "/proc/$game/stat" 2>/dev/null)" = Z ]; then
      wait "$game" && status=0 || status=$?
      break
    fi
    [ -z "$(message_boxes)" ] || fail "a message box opened at shutdown ($signal run)"
    sleep 0.1
  done
  [ -n "$status" ] || fail "the game did not end within 10 s of SIG$signal"
  [ "$status" -eq 0 ] || fail "exit code $status after SIG$signal"
  [ -f "$files/menu.inf" ] && [ -f "$files/career.inf" ] || fail "settings or career not saved at exit"
  game=""
}

run_once TERM
run_once INT
echo "smoke: window, main loop and orderly shutdown on SIGTERM and SIGINT"
