#!/bin/sh
# A player's whole game from the title to the ending: the select screen, the five stages and
# their bosses, the ship hit again and again and every continue taken. The run must reach the
# ending with at least one death and one continue in its trace, and without a sanitizer report;
# the prompts, the graces and the Y answers come on their frames (ship_checks.sh).
# A continue takes 63 deaths (16 of the life gauge's 999 each) and a death at least 300 frames:
# frames 16 ms apart, as at 60 frames a second, give the stages the frames for them.
set -u
runner=$1
keys=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$runner" --seed 11 --keys "$keys" --stand-ins --fixed-ms 16 --until-scene 10 --frames 150000 \
          >"$out/trace.txt" 2>"$out/err.txt"
rc=$?
summary=$(tail -1 "$out/trace.txt")
echo "$summary"
if [ $rc -ne 0 ] || grep -q "runtime error\|ERROR: AddressSanitizer" "$out/err.txt"; then
  tail -20 "$out/trace.txt"; cat "$out/err.txt"; echo "exit code $rc"; exit 1
fi
grep -q "^[0-9]* scene 8 -> 10" "$out/trace.txt" || { echo "the ending came not from stage 5"; exit 1; }
deaths=$(echo "$summary" | sed -n 's/.* deaths \([0-9]*\) .*/\1/p')
continues=$(echo "$summary" | sed -n 's/.* continues \([0-9]*\) .*/\1/p')
[ "${deaths:-0}" -ge 1 ] || { echo "no death"; exit 1; }
[ "${continues:-0}" -ge 1 ] || { echo "no continue"; exit 1; }
grep "scene" "$out/trace.txt" | grep -v "wipe done"
"$(dirname "$0")/ship_checks.sh" "$out/trace.txt" "$keys"
