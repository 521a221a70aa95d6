#!/bin/sh
# Ten minutes of autoplay, seed 33, which end between runs with no box waiting for its chest:
# at least two prize boxes, each claimed in the chest after its run; the wallet a second launch
# reads holds the runs' Kolo and gems plus the prizes; the same summary from a second folder.
# usage: PrizeBoxesPayOut.sh TOVRIN
set -u
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

run() { "$game" --headless --autoplay --seconds "$2" --seed 33 --summary-json --data-dir "$1" 2>/dev/null | tail -n 1; }
field() { echo "$1" | grep -o "\"$2\":[0-9]*" | cut -d: -f2; }
fail() { echo "FAIL: $*"; exit 1; }

a=$(run "$dir/a" 600)
b=$(run "$dir/b" 600)
stored=$(run "$dir/a" 0.5)
echo "$a"
strip() { echo "$1" | sed 's/,"wallSeconds":[^}]*//'; }
[ -n "$a" ] && [ "$(strip "$a")" = "$(strip "$b")" ] || fail "the two launches differ"
boxes=$(field "$a" prizeBoxes)
claimed=$(field "$a" prizesClaimed)
kolo=$(( $(field "$a" kolo) + $(field "$a" prizeKolo) ))
gems=$(( $(field "$a" gems) + $(field "$a" prizeGems) ))
echo "boxes $boxes, claimed $claimed; earned $kolo Kolo and $gems gems;" \
     "stored $(field "$stored" totalKolos) Kolo and $(field "$stored" totalGems) gems"
[ "$boxes" -ge 2 ] || fail "fewer than two prize boxes"
[ "$claimed" = "$boxes" ] || fail "not every box was claimed"
[ "$(field "$stored" totalKolos)" = "$kolo" ] || fail "the stored Kolo are not the runs' plus the prizes'"
[ "$(field "$stored" totalGems)" = "$gems" ] || fail "the stored gems are not the runs' plus the prizes'"
echo "ok"
