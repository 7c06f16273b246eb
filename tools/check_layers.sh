#!/usr/bin/env bash
# Fails on any #include "..." of the game's folders that points upward or
# sideways. The layers, bottom to top:
#   platform, physics | core | simulation | render | frontend | app
# A file may include its own folder and any folder of a lower layer; platform
# and physics, on one layer, include neither each other nor anything above.
# The tools and the tests sit above every layer; of them only the data
# generator (tools/gen) is held to a rule: it builds on nothing of the game
# but core's records and tables and physics' vector header, so it includes
# no folder above core.
# Usage: tools/check_layers.sh [source folder]; prints each offence.
set -euo pipefail
top=${1:-$(cd "$(dirname "$0")/.." && pwd)}

rank() {
  case $1 in
    platform | physics) echo 0 ;;
    core) echo 1 ;;
    simulation) echo 2 ;;
    render) echo 3 ;;
    frontend) echo 4 ;;
    app) echo 5 ;;
    *) echo 9 ;;  # tools, tests: above everything
  esac
}

status=0
for folder in platform physics core simulation render frontend app; do
  [ -d "$top/$folder" ] || continue
  own=$(rank "$folder")
  while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    target=$(sed -E 's/.*#include "([^"]*)".*/\1/' <<< "${rest#*:}")
    [[ $target == */* ]] || continue  # a file of the same folder
    to=${target%%/*}
    [ "$to" = "$folder" ] && continue
    if [ "$(rank "$to")" -ge "$own" ]; then
      echo "${file#"$top"/}:$line: $folder may not include $target" >&2
      status=1
    fi
  done < <(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$top/$folder" || true)
done
if [ -d "$top/tools/gen" ]; then
  while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    target=$(sed -E 's/.*#include "([^"]*)".*/\1/' <<< "${rest#*:}")
    case ${target%%/*} in
      tools | core | physics) ;;
      *)
        echo "${file#"$top"/}:${rest%%:*}: the generator may not include $target" >&2
        status=1
        ;;
    esac
  done < <(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*/' "$top/tools/gen" || true)
fi
[ $status -eq 0 ] && echo "layers: every include points down"
exit $status
