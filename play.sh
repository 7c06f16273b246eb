#!/usr/bin/env bash
# Builds the game with its data (installing missing Debian packages) and starts it.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
"$top/tools/setup.sh"
cd "$top/build"
exec ./velocade
