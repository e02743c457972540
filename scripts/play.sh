#!/bin/sh
# Builds the game and starts it: ./scripts/play.sh [640|800]
set -eu
width=${1:-640}
case "$width" in 640|800) ;; *) echo "usage: $0 [640|800]" >&2; exit 2 ;; esac
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOLVANE_TESTS=OFF
cmake --build "$root/build/release" --target "Tolvane$width" all
# The high score lives in SCORE/ beside the program and its data folders, whatever folder the
# game starts from; a score saved there earlier is read as before.
cd "$root/build/release/bin"
mkdir -p SCORE
exec "./Tolvane$width"
