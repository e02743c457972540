#!/bin/sh
# Random play for the given number of seconds (default 120); fails on a sanitizer report, a
# broken rule of the trace, or a hang. TOLVANE_SOAK_SEED repeats a run, TOLVANE_SOAK_FRAME_MS
# sets the frame time (100: stages time out ten times sooner than at 60 frames a second).
set -u
runner=$1
seconds=${TOLVANE_SOAK_SECONDS:-${2:-120}}
seed=${TOLVANE_SOAK_SEED:-$(date +%s)}
frame_ms=${TOLVANE_SOAK_FRAME_MS:-100}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
echo "seed $seed, $seconds s, frames $frame_ms ms apart"
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1} \
  "$runner" --random --quiet --stand-ins --seed "$seed" --seconds "$seconds" --fixed-ms "$frame_ms" 2>"$log"
rc=$?
cat "$log"
if grep -q "runtime error\|ERROR: AddressSanitizer\|ERROR: LeakSanitizer" "$log"; then
  echo "sanitizer report"
  exit 1
fi
[ $rc -eq 0 ] || { echo "exit code $rc"; exit 1; }
