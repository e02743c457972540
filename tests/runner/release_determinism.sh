#!/bin/sh
# Builds the two runners in Release and runs the determinism check on each of them: one seed and
# one key script, twice through stages 1 and 2, must give the same trace and frame hashes.
# The sanitizer build runs the same check under ctest (runner.determinism.*).
# Usage: release_determinism.sh [BUILD_FOLDER]; the folder is build/runners by default, a
# Release build with the tests, of its own: play.sh's build/release stays as play.sh made it.
# It builds on four cores at most, so that a shared machine keeps some.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/runners}
jobs=$(nproc)
[ "$jobs" -le 4 ] || jobs=4
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOLVANE_TESTS=ON >/dev/null
cmake --build "$build" -j "$jobs" --target tolvane_run640 tolvane_run800
for width in 640 800; do
  echo "Release tolvane_run$width:"
  TOLVANE_DATA_DIR="$build/bin" "$root/tests/runner/determinism.sh" \
    "$build/bin/tolvane_run$width" "$root/tests/runner/stages_1_2.keys"
done
