#!/usr/bin/env bash
# The layer check passes on the source tree and catches upward and sideways
# includes in a small tree made here.
set -euo pipefail
source_dir=$1
check="$source_dir/tools/check_layers.sh"
"$check" "$source_dir"

fixture=$(mktemp -d)
trap 'rm -rf "$fixture"' EXIT
mkdir -p "$fixture"/{core,render,physics,app,tools/gen/ui}
printf '#include "core/Gl.h"\n#include "frontend/Widgets.h"\n' > "$fixture/render/Up.cpp"
printf '#include "platform/Platform.h"\n' > "$fixture/physics/Side.h"
printf '#include "render/View.h"\n#include "frontend/FrontEnd.h"\n#include "Local.h"\n' > "$fixture/app/Down.cpp"
printf '  #  include "app/Window.h"\n' > "$fixture/core/Spaced.h"
printf '#include "core/CarConfig.h"\n#include "render/Font.h"\n' > "$fixture/tools/gen/ui/Fonts.cpp"
if report=$("$check" "$fixture" 2>&1); then
  echo "the check passed a tree with upward includes" >&2
  exit 1
fi
for offence in "render/Up.cpp:2:" "physics/Side.h:1:" "core/Spaced.h:1:" "tools/gen/ui/Fonts.cpp:2:"; do
  grep -qF "$offence" <<< "$report" || { echo "not reported: $offence" >&2; echo "$report" >&2; exit 1; }
done
if grep -qE "app/Down.cpp|Fonts.cpp:1:" <<< "$report"; then
  echo "downward includes reported: $report" >&2
  exit 1
fi
echo "layer check: catches what it should"
