#!/usr/bin/env bash
# The preview command under the X display of the test run: the car and wheel
# views render the generated data into PNG files that show something.
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
[ -n "${DISPLAY:-}" ] || { echo "preview_cars: no X display" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

"$build/tools/velocade_preview" "$build/base" "$out" cars wheels
for f in 0 1 2 3 4 5; do
  [ -s "$out/car_family$f.png" ] || { echo "preview_cars: no picture of family $f" >&2; exit 1; }
done
[ -s "$out/wheels.png" ] || { echo "preview_cars: no picture of the wheels" >&2; exit 1; }
# A picture that is all one colour means nothing was drawn.
colours=$(convert "$out/car_family0.png" -format %k info:)
[ "$colours" -gt 100 ] || { echo "preview_cars: the family picture is blank" >&2; exit 1; }
