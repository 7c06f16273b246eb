#!/usr/bin/env bash
# The layer check passes on the source tree and catches upward and sideways
# includes in a small tree made here.
set -euo pipefail
source_dir=$1
check="$source_dir/tools/check_layers.sh"
"$check" "$source_dir"

fixture=$(mktemp -d)
trap 'rm -rf "$fixture"' EXIT
mkdir -p "$fixture"/{core,render,physics,app}
printf '#include "core/Gl.h"\n#include "frontend/Widgets.h"\n' > "$fixture/render/Up.cpp"
printf '#include "platform/Platform.h"\n' > "$fixture/physics/Side.h"
printf '#include "render/View.h"\n#include "frontend/FrontEnd.h"\n#include "Local.h"\n' > "$fixture/app/Down.cpp"
printf '  #  include "app/Window.h"\n' > "$fixture/core/Spaced.h"
if report=$("$check" "$fixture" 2>&1); then
  echo "the check passed a tree with upward includes" >&2
  exit 1
fi
for offence in "render/Up.cpp:2:" "physics/Side.h:1:" "core/Spaced.h:1:"; do
  grep -qF "$offence" <<< "$report" || { echo "not reported: $offence" >&2; echo "$report" >&2; exit 1; }
done
if grep -q "app/Down.cpp" <<< "$report"; then
  echo "downward includes reported: $report" >&2
  exit 1
fi
echo "layer check: catches what it should"
