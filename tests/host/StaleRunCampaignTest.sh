#!/bin/sh
# A run that read the profile before another run won the landing goes on with that run's campaign:
#   sh StaleRunCampaignTest.sh <program> <resource folder> <scratch folder>
# Run A plays Alice and is held (HeldRun.sh) right after its start, when her profile has no
# progress yet; run B wins the landing and quits (landing won, its lord and crown stored). Then A
# asks for the river crossing: the campaign menu decides on the profile as the disk holds it, so A
# continues B's run of the campaign (its id), reaches the river and summons the landing's lord
# there (red pays 75 of its 1000). The profile keeps the landing, the lord and the crown; both runs
# exit 0 and say nothing on standard error.
set -u
. "$(dirname "$0")/HeldRun.sh"
profile="$work/profile"
file="$profile/profiles/0/0.profile"

fail() {
    echo "$1"
    show_runs setup stale winner
    [ -f "$file" ] && { echo "--- profile"; cat "$file"; }
    [ -n "$held" ] && kill -KILL "$held" 2>/dev/null
    exit 1
}

run setup --exec 'zqAddProfile Alice 0'
# shellcheck disable=SC2086
hold stale "$profile" "'Alice'" --seed 1 --exec zqGetActiveProfile $pipe_filler --campaign m02_river --quanta 5 \
    --exec 'zqSummonLord m01_landing' --quanta 5 --exec 'zqGetKingdomTreasure red money' ||
    fail "the held run did not play as Alice"
run winner --seed 1 --campaign m01_landing --minutes 5
grep -q -F 'result: red won (trigger "landed")' "$work/winner.out" || fail "the other run did not win the landing"
id=$(grep -A 1 -F '{name "sample_main"}' "$file" | sed -n 's/^[[:space:]]*{id "\({[0-9A-F ]*}\)"}$/\1/p')
[ -n "$id" ] || fail "the other run left no campaign id"
let_go
[ "$held_code" -eq 0 ] || fail "the held run exited $held_code"
[ -s "$work/stale.err" ] && fail "the held run wrote on standard error"
grep -q -F 'level sample_main/m02_river_crossing:m02_river' "$work/stale.out" || fail "the held run did not reach the river crossing"
grep -q -x '925.0' "$work/stale.out" || fail "the held run did not summon the landing's lord"
for part in "{id \"$id\"}" '{mission "m01_landing"}' '{crown'; do
    grep -q -F "$part" "$file" || fail "Alice's profile lost $part"
done
grep -A 1 -F '{name "m01_landing"}' "$file" | grep -q -F '{last_complete_result 3}' || fail "the landing is not completed in Alice's profile"
echo "a run that read Alice before the landing was won goes on with that win, its lord and crown"
