#!/bin/sh
# Frame dumps and the data folder given as paths relative to the folder the runner starts in:
# the files land there, as whole pictures of the program's screen, and the title shows the
# data's picture, though the run itself works in a folder of its own.
set -u
runner=$1
case "$runner" in
  *640) size="640 480" ;;
  *800) size="800 600" ;;
  *) echo "which program is $runner?"; exit 1 ;;
esac
start=$(mktemp -d)
trap 'rm -rf "$start"' EXIT
mkdir "$start/shots"
data=${TOLVANE_DATA_DIR:?the stand-in data folder}
[ -d "$data/IMAGE" ] || { echo "no stand-in data in $data (the assetgen_data target makes it)"; exit 1; }
ln -s "$data" "$start/data"
cd "$start" || exit 1
"$runner" --data data --frames 8 --dump 3:first.bmp --dump 6:shots/second.bmp \
          >trace.txt 2>err.txt
rc=$?
if [ $rc -ne 0 ]; then cat trace.txt err.txt; echo "exit code $rc"; exit 1; fi
grep -q "scene 0 -> 1" trace.txt || { cat trace.txt err.txt; echo "the title never came"; exit 1; }
for picture in first.bmp shots/second.bmp; do
  [ -f "$picture" ] || { echo "no $picture in the folder the runner started in"; exit 1; }
  [ "$(head -c 2 "$picture")" = BM ] || { echo "$picture is no BMP"; exit 1; }
  # Width and height, 32-bit little-endian at byte 18 of the header.
  found=$(od -An -t u4 -j 18 -N 8 --endian=little "$picture" | tr -s ' ' | sed 's/^ //;s/ $//')
  [ "$found" = "$size" ] || { echo "$picture is $found, not $size"; exit 1; }
done
# Without its data the title is black.
[ "$(tail -c +55 first.bmp | tr -d '\0' | head -c 1 | wc -c)" -eq 1 ] ||
  { echo "the title shows no picture: the data folder was not found"; exit 1; }
echo "both dumps written, $size, the title's picture on the first"
