#!/bin/sh
# Arguments the runner must refuse: each row ends the run with its status and a line on stderr
# naming the argument and what is wrong with it, and leaves nothing behind in the folder it
# started in (no dump, no score folder). Refused before play (status 2), nothing goes to stdout
# either. A row the runner hangs on is ended after RUNNER_ROW_GUARD seconds (default 60) and
# fails as a hang.
# Usage: bad_args.sh RUNNER; the default data folder is $TOLVANE_DATA_DIR.
set -u
# Each row runs in a folder of its own: the runner and the data by their whole paths.
runner=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
data=$(cd "${TOLVANE_DATA_DIR:?the stand-in data folder}" && pwd)
[ -d "$data/IMAGE" ] || { echo "no stand-in data in $data (the assetgen_data target makes it)"; exit 1; }
guard=${RUNNER_ROW_GUARD:-60}
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT

# The fixtures each row starts among: a good key script, a folder, a FIFO without a writer, a
# sparse file of 17 MB, an empty data folder and scripts with a faulty line.
fixtures() {
  mkdir "$1" && cd "$1" || exit 1
  printf '10 z down\n20 z up\n' >keys.txt
  printf '20 z down\n10 z up\n' >back.keys
  printf -- '-1 left down\n' >negative.keys
  mkdir folder empty
  mkfifo fifo
  truncate -s 17M big.keys
}

# status | what the line on stderr holds | the arguments (read as the shell reads them)
rows='
2|unknown option --bogus|--bogus
2|unexpected argument stray|stray
2|--frames: no value given|--frames
2|--frames -1: negative|--frames -1
2|--frames 0: out of range|--frames 0
2|--frames 5x: not a whole number|--frames 5x
2|--frames  5: not a whole number|--frames " 5"
2|--frames +5: not a whole number|--frames +5
2|--frames : empty|--frames ""
2|--frames 18446744073709551616: out of range|--frames 18446744073709551616
2|--seconds nan: not a finite number|--seconds nan
2|--seconds inf: not a finite number|--seconds inf
2|--seconds -1: expected a number of seconds above 0|--seconds -1
2|--seconds 0: expected a number of seconds above 0|--seconds 0
2|--seconds 2s: not a number|--seconds 2s
2|--seconds 1e999: out of range|--seconds 1e999
2|--seconds : empty|--seconds ""
2|--fixed-ms 4294967297: out of range|--fixed-ms 4294967297
2|--fixed-ms 0: out of range|--fixed-ms 0
2|--fixed-ms 1001: out of range|--fixed-ms 1001
2|--fixed-ms -5: negative|--fixed-ms -5
2|--until-scene 0: out of range|--until-scene 0
2|--until-scene 13: out of range|--until-scene 13
2|--until-scene 4294967298: out of range|--until-scene 4294967298
2|--hash-every 0: out of range|--hash-every 0
2|--hash-every -1: negative|--hash-every -1
2|--seed -1: negative|--seed -1
2|--seed 7.5: not a whole number|--seed 7.5
2|--seed 18446744073709551616: out of range|--seed 18446744073709551616
2|--dump a.bmp: expected N:FILE|--dump a.bmp
2|--dump 0:a.bmp: frame number out of range|--dump 0:a.bmp
2|--dump -1:a.bmp: frame number negative|--dump -1:a.bmp
2|--dump 5:: no file named|--dump 5:
2|--dump 5:nowhere/a.bmp: cannot use the folder nowhere|--dump 5:nowhere/a.bmp
2|--dump 5:keys.txt/a.bmp: keys.txt is not a folder|--dump 5:keys.txt/a.bmp
2|--dump 5:b.bmp: frame 5 is dumped already|--dump 5:a.bmp --dump 5:b.bmp
2|--keys folder: not a regular file|--keys folder
2|--keys fifo: not a regular file|--keys fifo
2|--keys /dev/zero: not a regular file|--keys /dev/zero
2|--keys big.keys: larger than|--keys big.keys
2|--keys missing.keys: No such file|--keys missing.keys
2|--keys : empty|--keys ""
2|--keys back.keys:2: frames must not go back|--keys back.keys
2|--keys negative.keys:1: expected|--keys negative.keys
2|--random and --keys keys.txt: one or the other|--random --keys keys.txt
2|--stand-ins and --data empty: one or the other|--stand-ins --data empty
2|--data missing: no such folder|--data missing
2|--data keys.txt: not a folder|--data keys.txt
2|--data : empty|--data ""
2|--data empty: the game could not load its data|--data empty
2|TOLVANE_DATA_DIR=missing: no such folder|TOLVANE_DATA_DIR=missing
1|--dump 5:/dev/full: cannot write /dev/full|--dump 5:/dev/full
1|--dump 500:late.bmp: the run ended after 10 presented frames|--frames 10 --dump 500:late.bmp
'

failed=0
row=0
while IFS='|' read -r status line args; do
  [ -n "$status" ] || continue
  row=$((row + 1))
  dir="$top/row$row"
  (
    fixtures "$dir"
    before=$(find . | sort)
    env=TOLVANE_DATA_DIR=$data
    case "$args" in TOLVANE_DATA_DIR=*) env=$args; set -- ;; *) eval "set -- $args" ;; esac
    env "$env" timeout -s KILL "$guard" "$runner" "$@" >out.txt 2>err.txt </dev/null
    rc=$?
    after=$(find . ! -name out.txt ! -name err.txt | sort)
    fault=""
    if [ $rc -eq 137 ]; then
      fault="hung, ended after $guard s"
    elif [ $rc -ne "$status" ]; then
      fault="exit status $rc, not $status"
    elif ! grep -qF -- "$line" err.txt; then
      fault="no line holding '$line'"
    elif [ "$status" -eq 2 ] && [ -s out.txt ]; then
      fault="wrote to stdout though refused before play"
    elif [ "$after" != "$before" ]; then
      fault="left something behind: $(echo "$after" | tr '\n' ' ')"
    fi
    if [ -n "$fault" ]; then
      echo "FAIL [$args]: $fault; stderr:"
      head -3 err.txt | sed 's/^/    /'
      exit 1
    fi
    echo "ok   [$args] $status: $(head -1 err.txt)"
  ) || failed=1
  rm -rf "$dir"
done <<EOF
$rows
EOF
[ $failed -eq 0 ] || { echo "some arguments were not refused as they should be"; exit 1; }
echo "every bad argument refused with its line"
