#!/bin/sh
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
# The file readers' libFuzzer targets are built with clang and given a short run first, from the
# seed files in fuzz/corpus/<target>/.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
jobs=$(nproc)

if command -v clang++ >/dev/null 2>&1 && ls "$root"/fuzz/*.cpp >/dev/null 2>&1; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$root/build/fuzz" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVANE_FUZZ=ON -DTOLVANE_TESTS=OFF
  cmake --build "$root/build/fuzz" -j "$jobs"
  for target in "$root"/build/fuzz/bin/fuzz_*; do
    name=$(basename "$target")
    log="$root/build/fuzz/$name.log"
    # Start from the seeds kept in the repository; what the run adds goes to the build folder.
    seeds="$root/fuzz/corpus/${name#fuzz_}"
    found="$root/build/fuzz/corpus/${name#fuzz_}"
    mkdir -p "$found"
    if ! "$target" -runs=20000 -max_len=4096 "$found" "$seeds" >"$log" 2>&1; then
      cat "$log"
      echo "$name: failed"
      exit 1
    fi
    echo "$name: $(grep -o 'Done [0-9]* runs.*' "$log" || echo 'ran')"
  done
fi

cmake -S "$root" -B "$root/build/test" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOLVANE_SANITIZE=ON \
      -DTOLVANE_TESTS=ON
cmake --build "$root/build/test" -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
cd "$root/build/test"
ctest -j "$jobs" --output-on-failure
