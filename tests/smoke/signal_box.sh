#!/bin/bash
# With a message box up (one picture missing) on a real X display, SIGTERM and SIGINT still end
# the program at once: a modal box holds the main thread, so nothing in the game loop may be
# needed for it. Runs itself under Xvfb; skipped (77) where xvfb-run is missing.
set -u
if [ -z "${TOLVANE_UNDER_XVFB:-}" ]; then
    command -v xvfb-run >/dev/null || { echo "xvfb-run is missing"; exit 77; }
    TOLVANE_UNDER_XVFB=1 exec xvfb-run -a "$0" "$@"
fi
program=$(cd "$(dirname "$1")" && pwd -P)/$(basename "$1")
data=$(dirname "$program")
missing=BOSS11.BMP
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run" SDL_AUDIODRIVER=dummy TOLVANE_WINDOWED=1
unset SDL_VIDEODRIVER
mkdir "$work/IMAGE"
ln "$program" "$work/" 2>/dev/null || cp "$program" "$work/"
ln -s "$data/SOUND" "$work/SOUND"
ln -s "$data/MIDI" "$work/MIDI"
for f in "$data"/IMAGE/*; do
    [ "$(basename "$f")" = $missing ] || ln "$f" "$work/IMAGE/" 2>/dev/null || cp "$f" "$work/IMAGE/"
done
[ -f "$data/IMAGE/$missing" ] || { echo "no $missing among the pictures"; exit 1; }

set -m  # the program runs as a job of its own: a background command would ignore SIGINT
failed=0
for sig in TERM INT; do
    (cd "$work" && exec timeout -s KILL 120 "./$(basename "$program")") 2>"$work/err.log" &
    pid=$!
    i=0
    while ! grep -q "$missing" "$work/err.log" && [ $i -lt 1200 ]; do sleep 0.05; i=$((i + 1)); done
    cat "$work/err.log"
    grep -q "$missing" "$work/err.log" || { echo "FAILED: no box for $missing"; failed=1; kill -KILL $pid; continue; }
    sleep 0.5  # the box is up: the line goes to stderr just before it opens
    program_pid=$(pgrep -P $pid)
    kill -$sig "$program_pid"
    i=0
    while kill -0 "$program_pid" 2>/dev/null && [ $i -lt 40 ]; do sleep 0.05; i=$((i + 1)); done
    if kill -0 "$program_pid" 2>/dev/null; then
        echo "FAILED: SIG$sig did not end the program within 2 s of the box showing"
        failed=1
        kill -KILL "$program_pid"
    else
        echo "SIG$sig ended the program in $((i * 50)) ms or less"
    fi
    wait $pid
done
exit $failed
