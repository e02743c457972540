#!/bin/sh
# Starts that cannot go on end at once with a line on stderr and a non-zero status: no data
# folders beside the program, no display, a video driver that fails. The high score is kept
# beside the program whatever folder it starts from, and nothing left at its temporary file's
# name holds or stops the save; a high score that cannot be saved is named on stderr (the file
# that failed and why), the old file left as it was, and the program ends as usual.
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

# The game's own folder as an install has it: the program with its data folders (linked), where
# it keeps SCORE/. Each start below is made from another folder, which must stay empty, and
# presses Esc after 60 frames, which saves the high score.
game="$work/game"
mkdir "$game" "$work/elsewhere"
ln "$program" "$game/" 2>/dev/null || cp "$program" "$game/"
for folder in IMAGE SOUND MIDI; do ln -s "$(dirname "$program")/$folder" "$game/$folder"; done
{ printf 12345; head -c 250 /dev/zero; } >"$work/saved"  # 12345 as the game saves it
# play [full]: a start whose stderr (but the Esc line) goes to $out and status to $rc; "full"
# lets no file grow (the file size limit at 0).
play() {
    out=$(cd "$work/elsewhere" && SDL_VIDEODRIVER=dummy TOLVANE_INJECT_ESC_AFTER_FRAMES=60 \
          sh -c 'trap "" XFSZ; [ "$1" = full ] && ulimit -f 0; exec timeout 60 "$0"' \
          "$game/$name" "${1:-}" 2>&1)
    rc=$?
    out=$(printf '%s\n' "$out" | grep -v "Esc injected after 60 frames")
    [ -z "$(ls -A "$work/elsewhere")" ] || fail "$kind: the start made $(ls -A "$work/elsewhere") where it started"
    rm -rf "$work/elsewhere"/* "$work/elsewhere"/.[!.]*
}
# stored: the score file beside the program holds 12345 as saved, and nothing else is in SCORE/.
stored() {
    cmp -s "$game/SCORE/score.dat" "$work/saved" || fail "$kind: score.dat does not hold 12345 as saved"
    [ "$(ls -A "$game/SCORE")" = score.dat ] || fail "$kind: SCORE/ holds $(ls -A "$game/SCORE" | tr '\n' ' ')"
}

# The score kept beside the program is read and saved there (5 bytes become the saved 255); a
# leftover at the temporary file's name (a FIFO, a folder, a link to nowhere) neither holds the
# save nor stops it, and the link's target is not made.
for kind in elsewhere fifo folder link; do
    rm -rf "$game/SCORE" "$work/target"
    mkdir "$game/SCORE"
    printf 12345 >"$game/SCORE/score.dat"
    case $kind in
        fifo) mkfifo "$game/SCORE/score.dat.new" ;;
        folder) mkdir "$game/SCORE/score.dat.new" ;;
        link) ln -s "$work/target" "$game/SCORE/score.dat.new" ;;
    esac
    play
    printf 'score: %s: exit %s\n%s\n' "$kind" "$rc" "$out"
    [ $rc -eq 0 ] || fail "score: $kind: exit status $rc, expected 0"
    [ -z "$out" ] || fail "score: $kind: a save that works says nothing"
    stored
    [ ! -e "$work/target" ] || fail "score: $kind: the link's target was made"
done

# A save that cannot be made names the file that failed and why, the old file left as it was: a
# folder in the file's place (the rename fails), a full disk (the temporary file cannot grow).
for kind in folder-in-place full; do
    rm -rf "$game/SCORE"
    mkdir "$game/SCORE"
    if [ $kind = folder-in-place ]; then
        mkdir "$game/SCORE/score.dat"
        line="tolvane: cannot write $game/SCORE/score.dat: Is a directory"
    else
        printf 777 >"$game/SCORE/score.dat"
        line="tolvane: cannot write $game/SCORE/score.dat.new: File too large"
    fi
    play $kind
    expect "score: $kind" 0 "$line" "$out" $rc
    [ "$(ls -A "$game/SCORE")" = score.dat ] || fail "score: $kind: a temporary file was left"
    if [ $kind = folder-in-place ]; then
        [ -d "$game/SCORE/score.dat" ] || fail "score: folder-in-place: the folder went"
    else
        [ "$(cat "$game/SCORE/score.dat")" = 777 ] || fail "score: full: the old file changed"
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
