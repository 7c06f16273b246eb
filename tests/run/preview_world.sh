#!/usr/bin/env bash
# The preview command under the X display of the test run: the world views
# render the generated world into PNG files that show something.
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
[ -n "${DISPLAY:-}" ] || { echo "preview_world: no X display" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

"$build/tools/velocade_preview" "$build/base" "$out" world_top world_course1
for f in world_top world_course1_1 world_course1_2 world_course1_3; do
  [ -s "$out/$f.png" ] || { echo "preview_world: no picture $f" >&2; exit 1; }
  # A picture that is all one colour means nothing was drawn.
  colours=$(convert "$out/$f.png" -format %k info:)
  [ "$colours" -gt 100 ] || { echo "preview_world: $f is blank" >&2; exit 1; }
done
