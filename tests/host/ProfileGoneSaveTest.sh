#!/bin/sh
# A run that saves, loads or deletes a save after another run deleted or replaced the profile it
# plays:
#   sh ProfileGoneSaveTest.sh <program> <resource folder> <scratch folder>
# In each round Bob (slot 1) is the active profile; a run plays as Bob, saves "early" and is held
# (HeldRun.sh) while another run changes the profile folder; then the held run saves "late" (or
# loads and deletes "early") and quits.
# - Bob deleted, deleted with Eve made in his slot, or Eve made over him (one deleted and made
#   anew under his name is a case of SaveLoadManagerTest): the save is refused naming him
#   ("Cannot save game late: the profile Bob was deleted or replaced by another run"), the run
#   exits 1, and "late" is nowhere on the disk.
# - Bob deleted while the held run, which changed him, does nothing more: the lost change is said
#   ("Profile "Bob" was deleted or replaced by another run of the game: its file is not written")
#   and the run exits 1.
# - Bob played by the other run too, which saves and quits first: "late" is saved into Bob; the
#   held run, the later to quit, writes its change of Bob (its last save's name) onto the other's
#   file without a word, and exits 0.
# - Eve made over Bob, saving "early" as her own: the held run's load and delete of the "early" it
#   listed as Bob's are refused naming him, it exits 1, and Eve's save stays as she made it.
set -u
. "$(dirname "$0")/HeldRun.sh"

fail() {
    echo "$1"
    show_runs setup held other
    [ -n "$held" ] && kill -KILL "$held" 2>/dev/null
    exit 1
}

# The info.sav files of the profile folder whose save bears the name.
saved() {
    grep -r -l -x -F "{name \"$1\"}" "$profile/profiles" --include=info.sav 2>/dev/null
}

# Every file of slot 1's saves with its checksum.
saves_of_slot_1() {
    (cd "$profile/profiles" && find 1/saves -type f -exec cksum {} + 2>/dev/null | sort)
}

# round NAME EXPECTED-EXIT-CODE ARGUMENTS-OF-THE-OTHER-RUN [WHAT-THE-HELD-RUN-DOES-THEN]
round() {
    round=$1
    expected=$2
    other=$3
    later=${4:-"--exec 'zqSaveGame late'"}
    profile="$work/$round"
    run setup --exec 'zqAddProfile Alice 0' --exec 'zqAddProfile Bob 1'
    eval "hold held \"\$profile\" \"'Bob'\" --level single_missions/sample --quanta 1 --exec 'zqSaveGame early' \
        --exec zqGetActiveProfile \$pipe_filler $later" || fail "$round: the held run did not play as Bob"
    eval "run other $other"
    before=""
    [ -f "$profile/profiles/1/1.profile" ] && before=$(cat "$profile/profiles/1/1.profile")
    saves_before=$(saves_of_slot_1)
    let_go
    [ "$held_code" -eq "$expected" ] || fail "$round: the held run exited $held_code, not $expected"
    grep -q -E "Sanitizer|runtime error" "$work/held.err" && fail "$round: the held run"
}

refused() {
    round "$1" 1 "$2"
    grep -q -x -F "Cannot save game late: the profile Bob was deleted or replaced by another run" "$work/held.err" ||
        fail "$1: the save was not refused naming Bob"
    [ -z "$(saved late)" ] || fail "$1: the refused save was written: $(saved late)"
    [ -z "$(saved early)" ] || fail "$1: Bob's save outlived him: $(saved early)"
}

refused deleted "--exec 'zqDeleteProfile 1'"
refused deleted_and_eve "--exec 'zqDeleteProfile 1' --exec 'zqAddProfile Eve 1'"
refused eve_over_him "--exec 'zqAddProfile Eve 1'"

round eve_saved_over_him 1 "--exec 'zqAddProfile Eve 1' --level single_missions/sample --quanta 1 --exec 'zqSaveGame early'" \
    "--exec 'zqLoadGame early' --exec 'zqDeleteSave early'"
for refusal in "Cannot load game early" "Cannot delete save early"; do
    grep -q -x -F "$refusal: the profile Bob was deleted or replaced by another run" "$work/held.err" ||
        fail "eve_saved_over_him: \"$refusal\" was not refused naming Bob"
    grep -q -x -F "$refusal" "$work/held.err" && fail "eve_saved_over_him: \"$refusal\" was said again without its reason"
done
[ "$(saved early)" = "$profile/profiles/1/saves/singles/save0/info.sav" ] || fail "eve_saved_over_him: Eve's save is gone: $(saved early)"
[ "$(saves_of_slot_1)" = "$saves_before" ] || fail "eve_saved_over_him: Eve's save was changed"

# Bob changed (his last save's name) and deleted meanwhile, the held run doing nothing more: his
# change is lost, which is said, and the run exits 1.
round deleted_quietly 1 "--exec 'zqDeleteProfile 1'" "--exec zqGetActiveProfile"
grep -q -x -F 'Profile "Bob" was deleted or replaced by another run of the game: its file is not written' "$work/held.err" ||
    fail "deleted_quietly: the lost change of Bob was not said"
[ "$(grep -c . "$work/held.err")" -eq 1 ] || fail "deleted_quietly: more than the one line on standard error"

round both_play_bob 0 "--level single_missions/sample --quanta 1 --exec 'zqSaveGame theirs'"
[ "$(saved late)" = "$profile/profiles/1/saves/singles/save2/info.sav" ] || fail "both_play_bob: late is not Bob's third save: $(saved late)"
[ -s "$work/held.err" ] && fail "both_play_bob: the later run to quit wrote on standard error"
printf '%s' "$before" | grep -q -F '{single "theirs"}' || fail "both_play_bob: the other run did not write Bob first: $before"
grep -q -F '{single "late"}' "$profile/profiles/1/1.profile" ||
    fail "both_play_bob: the later run's change of Bob was lost: $(cat "$profile/profiles/1/1.profile") (the other run left: $before)"

left=$(find "$work" -name '*.new~' -o -name '*.old~')
[ -z "$left" ] || fail "left behind: $left"
echo "6 rounds: a save into, a load and a delete from a profile another run deleted or replaced were refused, a change of one deleted said lost, a save beside another run of it was made and kept"
