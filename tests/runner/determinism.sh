#!/bin/sh
# Runs one seed and one key script twice through stages 1 and 2: the traces and the frame
# hashes must come out the same.
set -u
runner=$1
keys=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for run in 1 2; do
  "$runner" --seed 7 --keys "$keys" --stand-ins --fixed-ms 100 --until-scene 5 --frames 20000 \
            --hash-every 1 >"$out/run$run.txt" 2>"$out/err$run.txt"
  rc=$?
  if [ $rc -ne 0 ]; then
    tail -20 "$out/run$run.txt"; cat "$out/err$run.txt"; echo "run $run: exit code $rc"; exit 1
  fi
done
grep -q "scene 2 -> 3" "$out/run1.txt" || { echo "stage 2 never came"; exit 1; }
grep -q "scene 3 -> 5" "$out/run1.txt" || { echo "stage 2 never ended"; exit 1; }
if ! cmp -s "$out/run1.txt" "$out/run2.txt"; then
  diff "$out/run1.txt" "$out/run2.txt" | head -20
  echo "the two runs differ"
  exit 1
fi
tail -1 "$out/run1.txt"
echo "$(grep -c '^hash' "$out/run1.txt") frame hashes alike"
