#!/usr/bin/env bash
# Builds the game (installing missing Debian packages) and runs every test
# headless: its own Xvfb at 800x600x24 on a free display, OpenAL Soft's silent
# backend, Mesa's software renderer.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
"$top/tools/setup.sh" test

display=""
for n in $(seq 90 199); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "no free X display" >&2; exit 1; }
Xvfb ":$display" -screen 0 800x600x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; wait $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done

export DISPLAY=":$display" ALSOFT_DRIVERS=null LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe

# The readers of outside files under libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer: a clang build of just the fuzz targets, each run
# for a short bounded time, all at once; a crash or a broken promise fails the
# run and leaves its input in build-fuzz/crash-NAME-*. The corpus starts from
# the generated files of build/base.
fuzz="$top/build-fuzz"
CC=clang CXX=clang++ cmake -S "$top" -B "$fuzz" -DVELOCADE_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$fuzz" --target fuzz -j4
"$fuzz/tests/fuzz_seeds" "$fuzz/corpus" "$top/build/base"
names=()
pids=()
for program in "$fuzz"/tests/fuzz_*; do
  name=${program##*/fuzz_}
  [ "$name" = seeds ] && continue
  mkdir -p "$fuzz/corpus/$name"
  "$program" -max_total_time=20 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$fuzz/crash-$name-" "$fuzz/corpus/$name" > "$fuzz/fuzz-$name.log" 2>&1 &
  names+=("$name")
  pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz ${names[$i]}: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$fuzz/fuzz-${names[$i]}.log" | grep -o '[0-9]*$') runs, clean"
  else
    echo "fuzz ${names[$i]}: FAILED" >&2
    tail -n 40 "$fuzz/fuzz-${names[$i]}.log" >&2
    failed=1
  fi
done
# The unit and program tests last, so their summary closes the run.
ctest --test-dir "$top/build" --output-on-failure -j"$(nproc)" || failed=1
exit $failed
