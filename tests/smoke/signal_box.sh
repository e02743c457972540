#!/bin/bash
# With a message box up (one picture missing) on a real X display, SIGTERM and SIGINT still end
# the program at once, box and all: a modal box holds the main thread, so nothing in the game loop
# may be needed for it, and the box's own process must not stay behind. Runs itself under Xvfb
# (its fonts, from xfonts-base, let the box be drawn); skipped (77) where xvfb-run is missing.
set -u
if [ -z "${TOLVANE_UNDER_XVFB:-}" ]; then
    command -v xvfb-run >/dev/null || { echo "xvfb-run is missing"; exit 77; }
    TOLVANE_UNDER_XVFB=1 exec xvfb-run -a "$0" "$@"
fi
program=$(cd "$(dirname "$1")" && pwd -P)/$(basename "$1")
data=$(dirname "$program")
missing=BOSS11.BMP
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill -KILL -- -"$pid" 2>/dev/null; rm -rf "$work"' EXIT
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

# The processes of the program's group that have not ended (the box is drawn by a child of it).
running() {
    for p in $(pgrep -g "$1"); do
        [ "$(ps -o stat= -p "$p" 2>/dev/null | cut -c1)" = Z ] || echo "$p"
    done
}

failed=0
for sig in TERM INT; do
    # Its own process group, and its output in files: nothing it leaves behind holds our pipes.
    (cd "$work" && exec "./$(basename "$program")") >"$work/out.log" 2>"$work/err.log" </dev/null &
    pid=$!
    i=0
    while ! grep -q "$missing" "$work/err.log" && kill -0 "$pid" 2>/dev/null && [ $i -lt 1200 ]; do
        sleep 0.05
        i=$((i + 1))
    done
    cat "$work/err.log"
    if ! grep -q "$missing" "$work/err.log"; then
        echo "FAILED: no box for $missing"
        failed=1
        kill -KILL -- -"$pid" 2>/dev/null
        wait "$pid"
        continue
    fi
    sleep 0.5  # the box is up: the line goes to stderr just before it opens
    echo "before SIG$sig: $(running "$pid" | wc -l) process(es) of the program"
    kill -"$sig" "$pid"
    i=0
    while [ -n "$(running "$pid")" ] && [ $i -lt 40 ]; do sleep 0.05; i=$((i + 1)); done
    left=$(running "$pid")
    if [ -n "$left" ]; then
        echo "FAILED: SIG$sig left $(echo "$left" | wc -l) process(es) of the program after 2 s:"
        ps -o pid,stat,args -p "$(echo $left | tr ' ' ,)"
        failed=1
        kill -KILL -- -"$pid" 2>/dev/null
    else
        echo "SIG$sig ended the program in $((i * 50)) ms or less"
    fi
    wait "$pid"
done
exit $failed
