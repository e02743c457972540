#!/bin/bash
# With a message box up (one picture missing) on a real X display, SIGTERM and SIGINT still end
# the program at once, box and all: a modal box holds the main thread, so nothing in the game loop
# may be needed for it, and the box's own process must not stay behind. The box must be up when
# the signal comes (a process of the program's besides the program itself, still there a second
# later: a box that cannot be drawn ends at once), and the program must end by the signal (status
# 143 for SIGTERM, 130 for SIGINT); anything else fails. Runs itself under Xvfb (its fonts, from
# xfonts-base, let the box be drawn); skipped (77) where xvfb-run is missing.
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

# The processes that have not ended among the program's group and the program's descendants
# (the box is drawn by a child of it), the program itself included.
running() {
    ps -e -o pid=,ppid=,pgid=,stat= | awk -v top="$1" '
        { parent[$1] = $2; group[$1] = $3; state[$1] = $4 }
        END {
            for (p in parent) {
                if (state[p] ~ /^Z/) continue
                mine = p == top || group[p] == top
                for (q = parent[p]; !mine && q > 1; q = parent[q]) mine = q == top
                if (mine) print p
            }
        }'
}

# The box: a process of the program's besides the program.
boxes() {
    running "$1" | grep -vx "$1"
}

# What is left of the program and of the box seen before the signal (a box of its own session
# would not be found through the program once the program has gone).
left_behind() {
    {
        running "$1"
        for p in $2; do
            s=$(ps -o stat= -p "$p" 2>/dev/null) && [ "${s#Z}" = "$s" ] && echo "$p"
        done
    } | sort -u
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
    # The line goes to stderr just before the box opens; its process may take a while to come.
    deadline=$((SECONDS + 10))
    while [ -z "$(boxes "$pid")" ] && kill -0 "$pid" 2>/dev/null && [ $SECONDS -lt $deadline ]; do
        sleep 0.05
    done
    sleep 1
    box=$(boxes "$pid")
    if [ -z "$box" ]; then
        echo "FAILED: no box process besides the program a second after the box's line"
        failed=1
        kill -KILL -- -"$pid" 2>/dev/null
        wait "$pid"
        continue
    fi
    echo "before SIG$sig: $(running "$pid" | wc -l) process(es) of the program, box $(echo $box)"
    kill -"$sig" "$pid"
    sent=$(date +%s%N)
    # A sanitizer build's exit unmaps a large shadow, slowly on a busy machine: the bound is
    # generous, and the time taken is printed.
    deadline=$((SECONDS + 10))
    while [ -n "$(left_behind "$pid" "$box")" ] && [ $SECONDS -lt $deadline ]; do sleep 0.05; done
    left=$(left_behind "$pid" "$box")
    if [ -n "$left" ]; then
        echo "FAILED: SIG$sig left $(echo "$left" | wc -l) process(es) of the program after 10 s:"
        ps -o pid,stat,args -p "$(echo $left | tr ' ' ,)"
        failed=1
        kill -KILL -- -"$pid" 2>/dev/null
        for p in $left; do kill -KILL "$p" 2>/dev/null; done
    else
        echo "SIG$sig ended the program within $((($(date +%s%N) - sent) / 1000000)) ms"
    fi
    wait "$pid"
    status=$?
    want=$((128 + $(kill -l "$sig")))
    if [ $status -ne $want ]; then
        echo "FAILED: SIG$sig ended the program with status $status, not $want"
        failed=1
    fi
done
exit $failed
