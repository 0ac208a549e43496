#!/bin/sh
# SIGTERM or Ctrl-C (SIGINT) right after the landing is won still leaves the landing's lord in
# the profile:
#   sh SignalAfterWinTest.sh <program> <resource folder> <scratch folder>
# For each signal, in a profile folder of its own: a run wins the landing and would play on (a
# long --quanta after it); it is held (HeldRun.sh) at its line "result: red won ...", gets the
# signal there and ends with the shell's code for it (143, 130) after leaving the level as on a
# normal end: the profile keeps the landing won, one lord of it and its crown, and the next run
# summons that lord in the river crossing (red pays 75 of its 1000).
set -u
. "$(dirname "$0")/HeldRun.sh"

fail() {
    echo "$1"
    show_runs setup won next
    [ -f "$file" ] && { echo "--- profile"; cat "$file"; }
    [ -n "$held" ] && kill -KILL "$held" 2>/dev/null
    exit 1
}

for signal in TERM INT; do
    round=$signal
    profile="$work/$signal"
    file="$profile/profiles/0/0.profile"
    [ "$signal" = TERM ] && code=143 || code=130
    run setup --exec 'zqAddProfile Alice 0'
    hold won "$profile" 'result: red won (trigger "landed") at minute 1' --seed 1 --campaign m01_landing --minutes 5 \
        --quanta 10000000 || fail "$signal: the landing was not won in its first minute"
    kill -s "$signal" "$held"
    let_go
    [ "$held_code" -eq "$code" ] || fail "$signal: the run ended with $held_code, not $code"
    grep -q -E "Sanitizer|runtime error" "$work/won.err" && fail "$signal: a sanitizer report"
    grep -A 1 -F '{name "m01_landing"}' "$file" | grep -q -F '{last_complete_result 3}' || fail "$signal: the landing is not stored won"
    lords=$(grep -c -F '{mission "m01_landing"}' "$file")
    [ "$lords" -eq 1 ] || fail "$signal: the profile holds $lords lords of the landing"
    grep -q -F '{crown' "$file" || fail "$signal: the profile has no crown"
    run next --seed 1 --campaign m02_river --quanta 5 --exec 'zqSummonLord m01_landing' --quanta 5 \
        --exec 'zqGetKingdomTreasure red money'
    grep -q -x '925.0' "$work/next.out" || fail "$signal: the landing's lord was not summoned in the next run"
done
echo "SIGTERM and SIGINT after the landing's win: each run ended with its code, the lord kept"
