#!/usr/bin/env bash
# Makes a fresh Debian 12 machine ready: installs the Debian packages the game
# needs when they are missing, then configures and builds the game and its data
# into build/. "tools/setup.sh test" also installs what the tests need.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

packages=(build-essential cmake pkg-config libsdl2-dev libgl-dev libglu1-mesa-dev libglew-dev
          libgl1-mesa-dri libopenal-dev libopenal1 libalut-dev libbullet-dev libstb-dev
          libgtest-dev libgmock-dev fonts-dejavu-core)
if [ "${1:-}" = test ]; then
  packages+=(xvfb xauth x11-utils xdotool imagemagick clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$top/build" -j"$(nproc)"
