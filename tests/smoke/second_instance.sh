#!/bin/sh
# While one program runs, a second start (of either program) exits at once with 0, saying on
# stderr which process runs, and the first one goes on until its own Esc.
set -u
first=$1
second=$2
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
TOLVANE_INJECT_ESC_AFTER_FRAMES=600 timeout 90 "$first" >"$runtime/first.log" 2>&1 &
pid=$!
i=0
while [ ! -s "$runtime/Tolvane-KzMutex.lock" ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i + 1)); done
timeout 30 "$second" 2>"$runtime/second.log"
rc=$?
cat "$runtime/second.log"
[ $rc -eq 0 ] || { echo "second start: exit code $rc"; exit 1; }
# The program itself runs under timeout: its own process id, as the system knows it.
holder=$(pgrep -P $pid)
expected="tolvane: Tolvane is already running (process $holder); it was asked to come to the front"
[ "$(cat "$runtime/second.log")" = "$expected" ] || { echo "second start: expected: $expected"; exit 1; }
kill -0 $pid 2>/dev/null || { echo "the first program did not survive"; cat "$runtime/first.log"; exit 1; }
wait $pid
rc=$?
cat "$runtime/first.log"
[ $rc -eq 0 ] || { echo "first program: exit code $rc"; exit 1; }
grep -q "Esc injected after 600 frames" "$runtime/first.log" || { echo "first program cut short"; exit 1; }
