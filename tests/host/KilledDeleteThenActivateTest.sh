#!/bin/sh
# A delete or a replace of Bob killed (SIGKILL) after his folder went aside and before the list was
# written, then another run that makes Bob active, then a next start:
#   sh KilledDeleteThenActivateTest.sh <program> <resource folder> <scratch folder>
# Alice is in slot 0, Bob in slot 1 with the saves b1 and b2 and the landing won (AliceAndBob.sh).
# For the delete ("zqDeleteProfile 1") and the replace ("zqAddProfile Dave 1"), each killed at its
# point "aside" (TARVANE_KILL_AT):
# - chosen: a run started before the kill, on Alice, held by its output pipe, then chooses Bob
#   ("zqSetActiveProfile 1"): it has Bob with both saves;
# - started: a start whose list has Bob active;
# - locked (the delete): a start whose list has Bob active while another holder has the profile
#   folder's lock (flock, held by a pipe): it says that the folder set aside is left as it is and
#   that Bob is not made active, and writes nothing; once the lock is let go, a start has him whole.
# Every next start lists Alice and Bob, has Bob's file as it was and his saves, says nothing on its
# error output, and nothing is left aside. Before the kills, a run that only lists the profiles
# while another holder has the lock neither waits for it nor says anything of it.
set -u
. "$(dirname "$0")/HeldRun.sh"
. "$(dirname "$0")/AliceAndBob.sh"

fail() {
    echo "$1"
    show_runs setup lister killed chosen started locked next
    [ -n "${held:-}" ] && kill -KILL "$held" 2>/dev/null
    exit 1
}

base="$work/base"
make_alice_and_bob "$base"

# lock FOLDER: another holder of the folder's lock, until unlock.
lock() {
    rm -f "$work/lock.in" "$work/lock.out"
    mkfifo "$work/lock.in" "$work/lock.out"
    flock -x "$1" sh -c 'echo locked; read -r line' <"$work/lock.in" >"$work/lock.out" &
    locker=$!
    exec 4>"$work/lock.in"
    read -r ready <"$work/lock.out"
    [ "$ready" = locked ] || fail "the lock was not taken"
}
unlock() {
    echo >&4
    exec 4>&-
    wait "$locker"
}

# A run that changes nothing, beside another holder of the lock.
lock "$base"
run lister --exec zqEnumProfiles
unlock
grep -q -x "'Bob'" "$work/lister.out" || fail "the listing run did not list Bob"

for change in "zqDeleteProfile 1" "zqAddProfile Dave 1"; do
    hows="chosen started"
    [ "$change" = "zqDeleteProfile 1" ] && hows="$hows locked"
    for how in $hows; do
        round="$change, $how"
        profile="$work/$how"
        rm -rf "$profile"
        cp -R "$base" "$profile"
        if [ "$how" = chosen ]; then
            TARVANE_PROFILE_DIR="$profile" "$program" --data "$data" --exec 'zqSetActiveProfile 0' >/dev/null 2>&1 ||
                fail "$round: Alice could not be chosen"
            # shellcheck disable=SC2086
            hold chosen "$profile" "'Alice'" --exec zqGetActiveProfile $pipe_filler --exec 'zqSetActiveProfile 1' \
                --exec zqGetActiveProfile --exec zqDumpSavesList || fail "$round: the chosen run did not start on Alice"
        fi
        TARVANE_KILL_AT=aside TARVANE_PROFILE_DIR="$profile" "$program" --data "$data" --exec "$change" \
            >"$work/killed.out" 2>"$work/killed.err"
        code=$?
        [ "$code" -eq 137 ] || fail "$round: the run was not killed ($code)"
        ls "$profile/profiles" | grep -q '^1\..*\.aside~$' || fail "$round: Bob's folder was not set aside"
        if [ "$how" = chosen ]; then
            let_go
            [ "$held_code" -eq 0 ] && [ ! -s "$work/chosen.err" ] || fail "$round: the chosen run exited $held_code"
            grep -q -x "'Bob'" "$work/chosen.out" && grep -q '"b1"' "$work/chosen.out" && grep -q '"b2"' "$work/chosen.out" ||
                fail "$round: the run that chose Bob has not him whole"
        elif [ "$how" = started ]; then
            run started --exec zqGetActiveProfile --exec zqDumpSavesList
            grep -q -x "'Bob'" "$work/started.out" && grep -q '"b1"' "$work/started.out" ||
                fail "$round: the start has not Bob whole"
        else
            lock "$profile"
            TARVANE_PROFILE_DIR="$profile" "$program" --data "$data" --exec zqGetActiveProfile >"$work/locked.out" \
                2>"$work/locked.err"
            unlock
            grep -q "set aside by a delete or replace is left as it is for now: .* is in use by another run of the game" \
                "$work/locked.err" || fail "$round: the start did not say that it left the folder set aside"
            grep -q "^Cannot make the profile \"Bob\" active: its file .*1\.profile is missing" "$work/locked.err" ||
                fail "$round: the start did not say that Bob is not made active"
            [ ! -e "$profile/profiles/1" ] || fail "$round: the start wrote into Bob's slot"
        fi
        check_next
    done
done
echo "5 kills at the rename aside, each followed by a run making Bob active: Bob whole every time"
