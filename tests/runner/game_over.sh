#!/bin/sh
# The whole game's play with every continue declined: the ship dies until its life is gone, the
# player answers N, the game is over and the title follows nine seconds later, without a
# sanitizer report; the prompt, the grace, the N and the title come on their frames
# (ship_checks.sh).
set -u
runner=$1
keys=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
sed 's/ y / n /' "$keys" >"$out/keys.txt"
"$runner" --seed 11 --keys "$out/keys.txt" --stand-ins --fixed-ms 16 --frames 34000 \
          >"$out/trace.txt" 2>"$out/err.txt"
rc=$?
tail -1 "$out/trace.txt"
if [ $rc -ne 0 ] || grep -q "runtime error\|ERROR: AddressSanitizer" "$out/err.txt"; then
  tail -20 "$out/trace.txt"; cat "$out/err.txt"; echo "exit code $rc"; exit 1
fi
grep -q " continues 0 game-overs 1 " "$out/trace.txt" || { echo "not one game over, or a continue"; exit 1; }
"$(dirname "$0")/ship_checks.sh" "$out/trace.txt" "$out/keys.txt"
