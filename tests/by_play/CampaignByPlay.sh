#!/bin/sh
# The campaign as the automatic player plays it from an empty data folder, seed 7.
#   level-one      an hour without revives passes level 1's two collect checkpoints, and the
#                  run after them opens the escape's options (the escape runs only once one is
#                  picked)
#   level-one-won  six hours paying gems for revives win level 1 and play on into level 2
#   campaign       hour-long launches with gem revives on one folder until all three levels
#                  are complete; prints the game time that took; then free runs in
#                  environment 1 play level 1's world with no campaign checkpoint
# usage: CampaignByPlay.sh MODE TOVRIN
set -u
mode=$1
game=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
data=$dir/data

fail() {
    echo "FAIL: $*"
    exit 1
}
play() {
    "$game" --headless --data-dir "$data" --autoplay --seed 7 --summary-json "$@" 2>/dev/null | tail -n 1
}
# A stored int of the folder's settings; 0 when it is not stored.
stored() {
    v=$(grep -o "\"$1\": *-\{0,1\}[0-9]*" "$data/settings.json" | grep -o -- '-\{0,1\}[0-9]*$')
    echo "${v:-0}"
}
# A field of a summary as its JSON text (a number, or a list in brackets).
field() {
    echo "$1" | grep -o "\"$2\":\(\[[^]]*\]\|[^],}]*\)" | head -n 1 | cut -d: -f2-
}

case $mode in
level-one)
    s=$(play --seconds 3600)
    echo "$s"
    [ -n "$s" ] || fail "no summary"
    [ "$(field "$s" checkpointsPassed)" -ge 2 ] || fail "fewer than two checkpoints passed"
    [ "$(stored Level_1CurrCheckPoint)" -ge 2 ] || fail "level 1's progress is $(stored Level_1CurrCheckPoint)"
    # Bones, then dash potions, then at once the escape.
    field "$s" checkpoint | grep -q '^\[0\(,0\)*\(,1\)\{1,\},2' || fail "level 1's runs did not go 0, 1, then 2"
    [ "$(field "$s" escapeBest)" -gt 0 ] || fail "the escape never ran"
    ;;
level-one-won)
    s=$(play --autoplay-revive gems --seconds 21600)
    echo "$s"
    [ -n "$s" ] || fail "no summary"
    [ "$(stored LevelsComplete)" -ge 1 ] || fail "LevelsComplete is $(stored LevelsComplete)"
    [ "$(stored Level2Unlocked)" -eq 1 ] || fail "level 2 is not unlocked"
    [ "$(field "$s" levelsWon)" -ge 1 ] || fail "no level won"
    field "$s" level | grep -q '2' || fail "no run of level 2 followed"
    ;;
campaign)
    launch=3600
    before=0
    took=""
    for n in 1 2 3 4 5 6 7 8 9 10 11 12; do
        s=$(play --autoplay-revive gems --seconds $launch)
        [ -n "$s" ] || fail "launch $n printed no summary"
        after=$(stored LevelsComplete)
        if [ "$after" -ge 3 ]; then
            # Until the campaign is complete every win completes a new level, so the win
            # that made three is the (3 - before)-th of this launch.
            at=$(field "$s" levelsWonAt | tr -d '[]' | cut -d, -f$((3 - before)))
            took=$(awk -v n=$n -v l=$launch -v a="$at" 'BEGIN { printf "%.1f", (n - 1) * l + a }')
            echo "all three levels complete after $took s of game time, in launch $n of $launch s each"
            break
        fi
        before=$after
    done
    [ -n "$took" ] || fail "the campaign was not complete after 12 launches (LevelsComplete $(stored LevelsComplete))"
    s=$(play --autoplay-free-run 1 --seconds 300)
    echo "$s"
    [ "$(field "$s" runs)" -ge 1 ] || fail "no free run"
    field "$s" level | grep -q '^\[1\(,1\)*\]$' || fail "a free run left environment 1"
    field "$s" checkpoint | grep -q '^\[null\(,null\)*\]$' || fail "a free run played a campaign checkpoint"
    [ "$(field "$s" levelsWon)" -eq 0 ] || fail "a free run won a level"
    [ "$(stored LevelsComplete)" -eq 3 ] || fail "the free runs changed the campaign"
    ;;
*)
    fail "unknown mode $mode"
    ;;
esac
echo "passed"
