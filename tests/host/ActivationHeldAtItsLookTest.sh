#!/bin/sh
# A run that makes Bob active while another run's delete or replace of him is killed after his
# folder went aside, and a folder set aside that cannot go back:
#   sh ActivationHeldAtItsLookTest.sh <program> <resource folder> <scratch folder>
# Alice is in slot 0 (active), Bob in slot 1 with the saves b1 and b2 and the landing won.
# - 20 rounds in a row on one profile folder, the delete ("zqDeleteProfile 1") and the replace
#   ("zqAddProfile Dave 1") in turn: a run on Alice choosing Bob ("zqSetActiveProfile 1") is held
#   (HeldRun.sh's hold_at) between its look for his file, which finds it, and its read, while the
#   other run is killed (SIGKILL) at its point "aside". The held run then has Bob whole, chooses
#   Alice again, exits 0 and says nothing on its error output; the list names Bob in slot 1 with
#   his file as it was (the landing won) and his saves, and nothing is left aside. Each round's
#   held run is the next start of the round before; a last start lists Alice and Bob whole.
# - Bob's folder set aside by a killed delete is made immutable (chattr +i, as root), so that it
#   cannot go back: a start with Bob active, and a run started before that chooses him, refuse him
#   in one line with the folder and the reason, write nothing in his slot and exit 1. Once it can
#   go back, the next start has Bob whole and exits 0. Without root this part is not run (said).
set -u
. "$(dirname "$0")/HeldRun.sh"
. "$(dirname "$0")/AliceAndBob.sh"

fail() {
    echo "$1"
    show_runs setup held killed chosen started next
    [ -n "${held:-}" ] && kill -KILL "$held" 2>/dev/null
    [ -n "${stuck:-}" ] && chattr -i "$stuck" 2>/dev/null
    exit 1
}

base="$work/base"
round="setup"
make_alice_and_bob "$base"
run setup --exec 'zqSetActiveProfile 0'

# kill_at_aside CHANGE: the change, in its own run on "$profile", killed once Bob's folder went aside.
kill_at_aside() {
    TARVANE_KILL_AT=aside TARVANE_PROFILE_DIR="$profile" "$program" --data "$data" --exec "$1" \
        >"$work/killed.out" 2>"$work/killed.err"
    code=$?
    [ "$code" -eq 137 ] || fail "$round: the run was not killed ($code)"
    ls "$profile/profiles" | grep -q '^1\..*\.aside~$' || fail "$round: Bob's folder was not set aside"
}

profile="$work/round"
rm -rf "$profile"
cp -R "$base" "$profile"
number=1
while [ "$number" -le 20 ]; do
    change="zqDeleteProfile 1"
    [ $((number % 2)) -eq 0 ] && change="zqAddProfile Dave 1"
    round="round $number, $change"
    hold_at held "$profile" looked "'Alice'" --exec zqGetActiveProfile --exec 'zqSetActiveProfile 1' \
        --exec zqGetActiveProfile --exec zqDumpSavesList --exec 'zqSetActiveProfile 0' ||
        fail "$round: the run was not held choosing Bob"
    kill_at_aside "$change"
    go_on
    [ "$held_code" -eq 0 ] && [ ! -s "$work/held.err" ] || fail "$round: the held run exited $held_code"
    grep -q -x "'Bob'" "$work/held.out" && grep -q '"b1"' "$work/held.out" && grep -q '"b2"' "$work/held.out" ||
        fail "$round: the held run has not Bob whole"
    bob_on_disk
    number=$((number + 1))
done
check_next
echo "20 runs held choosing Bob while his delete or replace was killed at its set-aside: Bob whole every time"

if [ "$(id -u)" != 0 ]; then
    echo "not run without root (chattr +i): a folder that cannot go back"
    exit 0
fi
for how in started chosen; do
    round="a folder that cannot go back, $how"
    rm -rf "$profile"
    cp -R "$base" "$profile"
    if [ "$how" = started ]; then
        run started --exec 'zqSetActiveProfile 1'
    else
        # shellcheck disable=SC2086
        hold chosen "$profile" "'Alice'" --exec zqGetActiveProfile $pipe_filler --exec 'zqSetActiveProfile 1' \
            --exec zqGetActiveProfile || fail "$round: the run did not start on Alice"
    fi
    kill_at_aside "zqDeleteProfile 1"
    stuck=$(find "$profile/profiles" -maxdepth 1 -name '1.*.aside~')
    chattr +i "$stuck" || { echo "not run: no folder here can be made immutable"; exit 0; }
    refusal="Cannot make the profile \"Bob\" active: its folder $stuck, set aside by a delete or replace that did not end, cannot go back into slot 1: Operation not permitted (nothing was written)"
    if [ "$how" = started ]; then
        TARVANE_PROFILE_DIR="$profile" "$program" --data "$data" --exec zqGetActiveProfile >"$work/started.out" \
            2>"$work/started.err"
        code=$?
        expected=$(printf '%s\n' "$refusal")
        last="''"
    else
        let_go
        code=$held_code
        expected=$(printf '%s\ntarvane: --exec "zqSetActiveProfile" failed\n' "$refusal")
        last="'Alice'"
    fi
    chattr -i "$stuck"
    stuck=""
    [ "$code" -eq 1 ] || fail "$round: the run exited $code"
    [ "$(cat "$work/$how.err")" = "$expected" ] || fail "$round: not refused in one line"
    [ "$(grep -x -e "'Alice'" -e "'Bob'" -e "''" "$work/$how.out" | tail -n 1)" = "$last" ] ||
        fail "$round: the active profile is not $last"
    [ ! -e "$profile/profiles/1" ] || fail "$round: something was written in Bob's slot"
    check_next
done
echo "a folder set aside that cannot go back: refused in one line, nothing written, Bob whole once it can"
