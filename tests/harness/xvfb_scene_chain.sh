#!/bin/sh
# Runs one real program under a virtual X display and drives it as a player would: start,
# Enter, F1, T, Esc. Leaves screenshots after each step, the program's output and the system
# calls that touch files in OUT; the high-score file (SCORE/ beside the program) must be written
# exactly once.
#   xvfb-run -a -s "-screen 0 1280x720x24" tests/harness/xvfb_scene_chain.sh build/bin/Tolvane640 /tmp/out
set -u
prog=$(readlink -f "$1")
out=$2
rm -rf "$out"
mkdir -p "$out/work" "$out/runtime"
chmod 700 "$out/runtime"
cd "$out/work" || exit 1
SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$out/runtime" \
    strace -f -o "$out/strace.txt" -e trace=openat,rename "$prog" >"$out/stdout.txt" 2>"$out/stderr.txt" &
pid=$!
sleep 8  # loading the soundfont and the pictures takes a few seconds
win=$(xdotool search --name Tolvane | head -1)
# A person holds a key for a while; a tap shorter than a frame is never seen by the menus.
press() { xdotool keydown --window "$win" "$1"; sleep 0.15; xdotool keyup --window "$win" "$1" 2>/dev/null; }
shot() { import -window root "$out/$1.png"; }
shot 1-title
press Return; sleep 0.2; shot 2-wipe; sleep 1.5; shot 3-select
press F1; sleep 2; shot 4-stage1
press t; sleep 1.5; shot 5-title-again
press Escape
for i in $(seq 1 300); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $pid 2>/dev/null; then
    echo "still running after Esc" >"$out/result.txt"
    kill $pid
fi
wait $pid
echo "exit code $?" >>"$out/result.txt"
echo "score file writes: $(grep -c 'rename(".*/SCORE/score.dat.new", ".*/SCORE/score.dat")' "$out/strace.txt")" >>"$out/result.txt"
cat "$out/result.txt"
