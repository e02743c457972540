#!/bin/sh
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
# The file readers' libFuzzer targets are built with clang and given a short run from the seed
# files in fuzz/corpus/<target>/, beside the sanitizer build.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
jobs=$(nproc)
started=$(date +%s)
took() { echo "$1 took $(($(date +%s) - $2)) s"; }

# Each input must be read within ten seconds and within this much memory, or the run fails: a
# hang or a runaway input still ends the run, while the slowest ordinary inputs (the text boxes'),
# which take up to half a second on a loaded two-core machine beside this build, stay twenty
# times inside it.
fuzz_flags="-runs=20000 -max_len=4096 -timeout=10 -rss_limit_mb=512"

fuzz() {
  fuzz_started=$(date +%s)
  targets=""
  for src in "$root"/fuzz/*.cpp; do
    name=$(basename "$src" .cpp)
    targets="$targets fuzz_$name"
  done
  # Only the targets: the rest of the fuzz configuration (the SDL backend) is never run.
  # shellcheck disable=SC2086
  if ! { CC=clang CXX=clang++ cmake -S "$root" -B "$root/build/fuzz" -G Ninja \
           -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVANE_FUZZ=ON -DTOLVANE_TESTS=OFF &&
         cmake --build "$root/build/fuzz" -j "$jobs" --target $targets; } >"$root/build/fuzz/build.log" 2>&1; then
    cat "$root/build/fuzz/build.log"
    echo "fuzz build: failed"
    return 1
  fi
  took "fuzz build" "$fuzz_started"
  for name in $targets; do
    log="$root/build/fuzz/$name.log"
    # Start from the seeds kept in the repository; what the run adds goes to the build folder.
    seeds="$root/fuzz/corpus/${name#fuzz_}"
    found="$root/build/fuzz/corpus/${name#fuzz_}"
    mkdir -p "$found"
    # shellcheck disable=SC2086
    if ! "$root/build/fuzz/bin/$name" $fuzz_flags "$found" "$seeds" >"$log" 2>&1; then
      cat "$log"
      echo "$name: failed"
      return 1
    fi
    echo "$name: $(grep -o 'Done [0-9]* runs.*' "$log" || echo 'ran')"
  done
  took "fuzzing" "$fuzz_started"
}

fuzz_pid=""
if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ not found: the fuzz phase is skipped (install clang and libclang-rt-14-dev)"
elif ! ls "$root"/fuzz/*.cpp >/dev/null 2>&1; then
  echo "no fuzz targets in fuzz/: the fuzz phase is skipped"
else
  mkdir -p "$root/build/fuzz"
  fuzz >"$root/build/fuzz/phase.log" 2>&1 &
  fuzz_pid=$!
fi

build_started=$(date +%s)
# clang compiles the sanitizer build in about two thirds of gcc's time (its undefined-behaviour
# checks include float-to-int overflow, which gcc's leave out); gcc where clang is missing.
if command -v clang++ >/dev/null 2>&1; then
  export CC=clang CXX=clang++
fi
# Line tables only: a sanitizer's report still names file and line, and the build is a fifth
# quicker than with full debugging information.
cmake -S "$root" -B "$root/build/test" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOLVANE_SANITIZE=ON \
      -DTOLVANE_TESTS=ON -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1
cmake --build "$root/build/test" -j "$jobs"
took "sanitizer build" "$build_started"

if [ -n "$fuzz_pid" ]; then
  fuzz_status=0
  wait "$fuzz_pid" || fuzz_status=$?
  cat "$root/build/fuzz/phase.log"
  [ "$fuzz_status" -eq 0 ] || { echo "fuzz phase failed"; exit 1; }
fi

tests_started=$(date +%s)
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
cd "$root/build/test"
status=0
# Every test has its own timeout; --timeout covers one that was added without.
ctest -j "$jobs" --output-on-failure --timeout 300 || status=$?
took "tests" "$tests_started"
took "everything" "$started"
exit "$status"
