#!/bin/sh
# Starts that cannot go on end at once with a line on stderr and a non-zero status: no data
# folders beside the program, no display, a video driver that fails. A high score that cannot
# be saved is named on stderr, the old file left as it was, and the program ends as usual.
set -u
program=$(cd "$(dirname "$1")" && pwd -P)/$(basename "$1")
name=$(basename "$program")
work=$(mktemp -d)
work=$(cd "$work" && pwd -P)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run" SDL_AUDIODRIVER=dummy
failed=0
fail() {
    echo "FAILED: $*"
    failed=1
}

# expect CASE STATUS LINE OUTPUT RC: the status and the one line of stderr (a fixed string).
expect() {
    printf '%s: exit %s\n%s\n' "$1" "$5" "$4"
    [ "$5" -eq "$2" ] || fail "$1: exit status $5, expected $2"
    [ "$(printf '%s\n' "$4" | grep -c .)" -eq 1 ] || fail "$1: expected one line on stderr"
    printf '%s\n' "$4" | grep -qF -- "$3" || fail "$1: stderr lacks: $3"
}

# Run from a folder with no data beside the program: one line, before any window or box.
mkdir "$work/nodata"
ln "$program" "$work/nodata/" 2>/dev/null || cp "$program" "$work/nodata/"
out=$(cd "$work/nodata" && SDL_VIDEODRIVER=dummy timeout 60 "./$name" 2>&1)
expect "no data" 1 "tolvane: cannot start: data folders IMAGE, SOUND, MIDI missing from $work/nodata/ (they belong beside the program)" "$out" $?

# No display: nothing to open the window on, whether no display is set or the driver fails.
out=$(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 "$program" 2>&1)
expect "no display" 1 "tolvane: cannot open the window: " "$out" $?
out=$(cd "$work" && SDL_VIDEODRIVER=nosuch timeout 60 "$program" 2>&1)
expect "failing video driver" 1 "tolvane: cannot open the window: " "$out" $?

# The high score is saved on Esc into SCORE/ of the current folder. A folder in the file's
# place, and a full disk (no file may grow: the file size limit at 0).
for how in folder full; do
    mkdir -p "$work/$how/SCORE"
    if [ $how = folder ]; then
        mkdir "$work/$how/SCORE/score.dat"
        reason="Is a directory"
    else
        printf 777 >"$work/$how/SCORE/score.dat"
        reason="File too large"
    fi
    out=$(cd "$work/$how" && SDL_VIDEODRIVER=dummy TOLVANE_INJECT_ESC_AFTER_FRAMES=60 \
          sh -c 'trap "" XFSZ; [ "$1" = full ] && ulimit -f 0; exec timeout 90 "$0"' "$program" $how 2>&1)
    rc=$?
    expect "score: $how" 0 "tolvane: cannot write SCORE/score.dat: $reason" \
           "$(printf '%s\n' "$out" | grep -v "Esc injected after 60 frames")" $rc
    ls "$work/$how/SCORE"
    [ "$(ls "$work/$how/SCORE")" = score.dat ] || fail "score: $how: a temporary file was left"
    if [ $how = folder ]; then
        [ -d "$work/$how/SCORE/score.dat" ] || fail "score: folder: the folder went"
    else
        [ "$(cat "$work/$how/SCORE/score.dat")" = 777 ] || fail "score: full: the old file changed"
    fi
done

# TOLVANE_SOUNDFONT naming what cannot be a soundfont: the line names the path and why, music is
# off and the game runs on.
printf 'not a soundfont\n' >"$work/text.sf2"
mkfifo "$work/fifo.sf2"
for how in missing folder fifo text; do
    case $how in
        missing) font=$work/none.sf2 line="tolvane: cannot use the soundfont $font (TOLVANE_SOUNDFONT): No such file or directory: music is off" ;;
        folder) font=$work/nodata line="tolvane: cannot use the soundfont $font (TOLVANE_SOUNDFONT): Is a directory: music is off" ;;
        fifo) font=$work/fifo.sf2 line="tolvane: cannot use the soundfont $font (TOLVANE_SOUNDFONT): not a regular file: music is off" ;;
        text) font=$work/text.sf2 line="tolvane: cannot load the soundfont $font: not a SoundFont file: music is off" ;;
    esac
    out=$(cd "$work" && SDL_VIDEODRIVER=dummy TOLVANE_INJECT_ESC_AFTER_FRAMES=60 TOLVANE_SOUNDFONT=$font \
          timeout 90 "$program" 2>&1)
    rc=$?
    out=$(printf '%s\n' "$out" | grep -v "Esc injected after 60 frames")
    expect "soundfont: $how" 0 "$line" "$out" $rc
done
exit $failed
