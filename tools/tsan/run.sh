#!/usr/bin/env bash
# Builds the race harness under ThreadSanitizer into build-tsan/ and runs it
# on the data of build/base (make that first: cmake --build build). Needs an X
# display (xvfb-run -a works). Any arguments replace the default run; a
# report in the game's own code ends the run with TSan's exit code 66.
#   tools/tsan/run.sh [velocade_race options]
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
out="$top/build-tsan"
flags="-fsanitize=thread -fno-omit-frame-pointer"
cmake -S "$top" -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_FLAGS="$flags" \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread > /dev/null
nice -n 10 cmake --build "$out" --target velocade_race -j"${JOBS:-4}"
[ -d "$top/build/base" ] || { echo "no build/base: build the game first (cmake --build build)" >&2; exit 1; }
[ $# -gt 0 ] || set -- --cycles 3 --race-seconds 30
cd "$top/build"
export ALSOFT_DRIVERS=null LP_NUM_THREADS="${LP_NUM_THREADS:-2}"
export TSAN_OPTIONS="suppressions=$top/tools/tsan/suppressions.txt exitcode=66 second_deadlock_stack=1 ${TSAN_OPTIONS:-}"
exec "$out/tools/velocade_race" "$@"
