#!/bin/sh
# Starts a program without display or sound, lets it run 120 frames, then presses Esc.
# It must end by itself, with exit code 0, after the Esc.
set -u
program=$1
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
out=$(cd "$(dirname "$program")" && XDG_RUNTIME_DIR=$runtime SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
      TOLVANE_INJECT_ESC_AFTER_FRAMES=120 timeout 90 "$program" 2>&1)
rc=$?
printf '%s\n' "$out"
[ $rc -eq 0 ] || { echo "exit code $rc"; exit 1; }
printf '%s\n' "$out" | grep -q "Esc injected after 120 frames" || { echo "never reached 120 frames"; exit 1; }
