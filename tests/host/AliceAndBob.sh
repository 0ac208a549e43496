# Sourced after HeldRun.sh by the tests of a delete or replace of Bob killed while another run
# makes him active (KilledDeleteThenActivateTest.sh, ActivationHeldAtItsLookTest.sh); the sourcing
# script defines fail MESSAGE and sets round to the name of its round.
#
# make_alice_and_bob FOLDER: a profile folder with Alice in slot 0 and Bob in slot 1, active, with
# the saves b1 and b2 and the landing won; bob_file is then the checksum of Bob's file.
# bob_on_disk: on "$profile", the list names Bob in slot 1, his file is as it was, his saves b1 and
# b2 are in his folder, and nothing is left aside or out of the slots.
# check_next: the next start on "$profile" lists Alice and Bob, has Bob with his saves, says
# nothing on its error output, and leaves Bob so on the disk (bob_on_disk).
make_alice_and_bob() {
    profile=$1
    run setup --exec 'zqAddProfile Alice 0' --exec 'zqAddProfile Bob 1' --level single_missions/sample --quanta 1 \
        --exec 'zqSaveGame b1' --exec 'zqSaveGame b2'
    # Written as the game writes it by a run that chooses Bob.
    printf '{version 1}\n{campaigns {campaign {name "m01_landing"} {level {name "m01_landing"} {last_complete_result 3}}}}\n' \
        >"$profile/profiles/1/1.profile"
    run setup --exec 'zqSetActiveProfile 1'
    grep -q 'last_complete_result 3' "$profile/profiles/1/1.profile" || fail "Bob's file does not hold the landing won"
    bob_file=$(cksum <"$profile/profiles/1/1.profile")
}

bob_on_disk() {
    grep -q -x -F '{profile 1 "Bob"}' "$profile/profiles/profiles.list" || fail "$round: the list does not name Bob in slot 1"
    [ "$(cksum <"$profile/profiles/1/1.profile")" = "$bob_file" ] || fail "$round: Bob's file changed"
    for save in b1 b2; do
        grep -r -q -x -F "{name \"$save\"}" "$profile/profiles/1/saves" --include=info.sav || fail "$round: Bob's save $save is gone"
    done
    left=$(find "$profile/profiles" -maxdepth 1 \( -name '*.aside~' -o -name '*.unlisted*' \))
    [ -z "$left" ] || fail "$round: left aside: $left"
}

check_next() {
    run next --exec zqEnumProfiles --exec 'zqSetActiveProfile 1' --exec zqGetActiveProfile --exec zqDumpSavesList
    grep -v -e "^  " "$work/next.out" | grep -x -e "'Alice'" -e "'Bob'" -e "''" >"$work/next.names"
    printf "'Alice'\n'Bob'\n''\n''\n'Bob'\n" | cmp -s - "$work/next.names" || fail "$round: the next start lists $(cat "$work/next.names")"
    grep -q '"b1"' "$work/next.out" && grep -q '"b2"' "$work/next.out" || fail "$round: Bob's saves are not listed"
    bob_on_disk
}
