#!/bin/bash
# A broken install (IMAGE/ there but empty, or every picture cut short by a partial copy) shows
# one box at most, names every failed file on stderr, and ends the start with status 1 and one
# line saying how many failed and where; a picture or two missing still leave a game that runs,
# after one box. Runs itself under Xvfb, where a box really opens; skipped (77) without xvfb-run.
#
# A box is counted by the processes it brings: the program starts none of its own, so any child
# of it is a box's. The test closes each box by ending those processes.
set -u
. "$(dirname "$0")/under_xvfb.sh"
program=$(cd "$(dirname "$1")" && pwd -P)/$(basename "$1")
name=$(basename "$program")
data=$(dirname "$program")
work=$(mktemp -d)
work=$(cd "$work" && pwd -P)
pid=""
trap '[ -n "$pid" ] && kill -KILL -- -"$pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run" SDL_AUDIODRIVER=dummy TOLVANE_WINDOWED=1
# No session bus to find: the D-Bus library would start one through a child forked from the
# program, which would count as a box.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/run/no-bus"
unset SDL_VIDEODRIVER
# Leaks are the unit tests' business: on an X display the system's D-Bus library keeps a buffer
# to the end, and the leak checker's symbolizer would count as a box.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
failed=0
fail() {
    echo "FAILED: $*"
    failed=1
}

# The pictures the start loads: every one but the ship sheets, which the select screen loads;
# VAL402 is loaded twice, so it fails twice.
pictures=$(cd "$data/IMAGE" && ls | grep -v '^MYME')
count=$(($(printf '%s\n' "$pictures" | grep -c .) + 1))
[ "$count" -gt 8 ] || { echo "only $count pictures beside $program"; exit 1; }

# The processes of the program's group, the program aside, that have not ended.
others() {
    for p in $(pgrep -g "$1"); do
        [ "$p" = "$1" ] && continue
        [ "$(ps -o stat= -p "$p" 2>/dev/null | cut -c1)" = Z ] || echo "$p"
    done
}

set -m  # the program runs as a job of its own, in its own process group

# run CASE: starts the program in $work/CASE, closes every box it opens and counts them (a box
# is a child of the program, with whatever that child starts); sets boxes and rc, and leaves
# stderr in $work/CASE.err.
run() {
    (cd "$work/$1" && TOLVANE_INJECT_ESC_AFTER_FRAMES=60 exec "./$name") \
        >"$work/$1.out" 2>"$work/$1.err" </dev/null &
    pid=$!
    local i=0 seen=" " child
    boxes=0
    while kill -0 "$pid" 2>/dev/null && [ $i -lt 1200 ] && [ $boxes -le 3 ]; do
        for child in $(pgrep -P "$pid"); do
            case "$seen" in *" $child "*) continue ;; esac
            seen="$seen$child "
            boxes=$((boxes + 1))
            sleep 0.3  # let it be drawn, then close it
            # A child forked from the running, many-threaded program can hang on a lock another
            # thread held at the fork: the box's process must be a program started afresh,
            # whose command line is its own.
            if [ "$(tr '\0' ' ' </proc/"$child"/cmdline 2>/dev/null)" = "./$name " ]; then
                fail "$1: the box is drawn in a child forked from the program"
            fi
            kill -KILL $(others "$pid") 2>/dev/null
        done
        sleep 0.05
        i=$((i + 1))
    done
    if kill -0 "$pid" 2>/dev/null; then
        fail "$1: still running after $boxes box(es)"
        kill -KILL -- -"$pid" 2>/dev/null
    fi
    wait "$pid"
    rc=$?
    pid=""
}

# expect CASE STATUS FAILED-FILES: one box, the status, each failed file named on stderr, and
# for a status 1 the closing line with the count and the folder.
expect() {
    local case=$1 status=$2 failures=$3
    echo "$case: exit $rc, $boxes box(es), $(grep -c . "$work/$case.err") line(s) on stderr"
    head -n 2 "$work/$case.err"
    tail -n 1 "$work/$case.err"
    [ "$rc" -eq "$status" ] || fail "$case: exit status $rc, expected $status"
    [ "$boxes" -eq 1 ] || fail "$case: $boxes boxes, expected one"
    named=$(grep -c "($work/$case/IMAGE/[^/]*\.BMP)\$" "$work/$case.err")
    [ "$named" -eq "$failures" ] || fail "$case: $named failed pictures named, expected $failures"
    if [ "$status" -eq 1 ]; then
        grep -qxF "tolvane: cannot start: $failures data files failed to load, in $work/$case/IMAGE/ (the install is incomplete or damaged)" \
            "$work/$case.err" || fail "$case: no closing line with the count and the folder"
    else
        ! grep -q "cannot start" "$work/$case.err" || fail "$case: the start ended"
    fi
}

setup() {
    mkdir "$work/$1" "$work/$1/IMAGE"
    ln "$program" "$work/$1/" 2>/dev/null || cp "$program" "$work/$1/"
    ln -s "$data/SOUND" "$work/$1/SOUND"
    ln -s "$data/MIDI" "$work/$1/MIDI"
}

# IMAGE/ there but empty.
setup empty
run empty
expect empty 1 "$count"

# Every picture cut short: the first 100 bytes of each, as a broken copy leaves them.
setup cut
for f in "$data"/IMAGE/*; do head -c 100 "$f" >"$work/cut/IMAGE/$(basename "$f")"; done
run cut
expect cut 1 "$count"

# Two pictures missing: a game that plays, with both named and one box.
setup two
for f in "$data"/IMAGE/*; do ln "$f" "$work/two/IMAGE/" 2>/dev/null || cp "$f" "$work/two/IMAGE/"; done
for p in $(printf '%s\n' "$pictures" | head -n 2); do rm "$work/two/IMAGE/$p"; done
run two
expect two 0 2
exit $failed
