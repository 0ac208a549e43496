#!/bin/sh
# A campaign won in one run while another run of the same profile saves a single game:
#   sh CampaignBesideSingleSaveTest.sh <program> <resource folder> <scratch folder>
# Run A plays Alice and is held (HeldRun.sh) right after its start; run B plays Alice too, saves
# "bsave" and quits, writing Alice's profile. Then A starts the campaign, wins the landing, goes on
# to the river crossing, saves "river" there and quits. Each run's profile writes go onto the
# other's: the profile keeps B's last single save and A's campaign (its id, which "river" carries,
# the landing completed, its lord and crown, the last campaign save), nothing is said, both exit 0;
# the next run continues the campaign, loads "river" in it and summons the landing's lord.
set -u
. "$(dirname "$0")/HeldRun.sh"
profile="$work/profile"
file="$profile/profiles/0/0.profile"

fail() {
    echo "$1"
    show_runs setup held other next
    [ -f "$file" ] && { echo "--- profile"; cat "$file"; }
    [ -n "$held" ] && kill -KILL "$held" 2>/dev/null
    exit 1
}

run setup --exec 'zqAddProfile Alice 0'
# shellcheck disable=SC2086
hold held "$profile" "'Alice'" --seed 1 --exec zqGetActiveProfile $pipe_filler --campaign m01_landing --minutes 5 \
    --campaign m02_river --quanta 5 --exec 'zqSaveGame river' || fail "the held run did not play as Alice"
run other --level single_missions/sample --quanta 1 --exec 'zqSaveGame bsave'
grep -q -F '{single "bsave"}' "$file" || fail "the other run did not write Alice's profile"
let_go
[ "$held_code" -eq 0 ] || fail "the held run exited $held_code"
[ -s "$work/held.err" ] && fail "the held run wrote on standard error"
grep -q -F 'result: red won (trigger "landed")' "$work/held.out" || fail "the held run did not win the landing"
grep -q -x -F 'Saved game river' "$work/held.out" || fail "the held run did not save in the river crossing"

id=$(sed -n 's/^{campaing_id "\({[0-9A-F ]*}\)"}$/\1/p' "$profile"/profiles/0/saves/campaigns/*/info.sav)
[ -n "$id" ] && [ "$id" != "{00000000 00000000 00000000 00000000}" ] || fail "the river's save carries no campaign id: $id"
for part in "{id \"$id\"}" '{single "bsave"}' '{campaign "river"}' '{mission "m01_landing"}' '{crown'; do
    grep -q -F "$part" "$file" || fail "Alice's profile lost $part"
done
grep -A 1 -F '{name "m01_landing"}' "$file" | grep -q -F '{last_complete_result 3}' || fail "the landing is not completed in Alice's profile"

run next --campaign m02_river --quanta 1 --exec 'zqLoadGame river' --quanta 1 --exec 'zqSummonLord m01_landing'
grep -q -F 'level sample_main/m02_river_crossing:m02_river' "$work/next.out" || fail "the next run did not go on to the river crossing"
echo "two runs of Alice: the campaign of one and the single save of the other are both kept"
