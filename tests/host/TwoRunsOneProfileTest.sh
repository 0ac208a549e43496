#!/bin/sh
# Two runs of the program at once on one profile folder, in three parts:
#   sh TwoRunsOneProfileTest.sh <program> <resource folder> <scratch folder>
# 1. Twenty rounds, each run adding the same profile (both replace "profiles.list" and the
#    profile's files, and save the profiles again at exit; each deletes the slot's folder, which the
#    other may be reading - its option file then counts as missing).
# 2. Rounds of saves: each run plays the sample and saves under names of its own and, between
#    them, under names both use. A save the run did not refuse ("Cannot save game <name>") is on
#    the disk whole, in exactly one folder; a name both saved stands in one folder only.
# 3. Rounds of two profiles added at once, in two slots: the list holds both. Each run starts on the
#    profile the last round left active, which the other run may replace: leaving it unchanged
#    loses nothing, so neither run refuses anything.
# 4. A run on the profile the last run left active (Bea, slot 2) is held (its output unread) while a second
#    run deletes Bea, makes her anew and saves a game as her, and a third chooses Alice (slot 0).
#    When the first quits, Alice stays active and the new Bea's file stays hers.
# Every run must exit 0 without a sanitizer report, and no file being written ("*.new~") or kept
# aside ("*.old~") may be left in the profile folder.
set -u
. "$(dirname "$0")/HeldRun.sh"
mkdir -p "$work/profile"

# Starts the two runs, a and b, each with its own arguments ("$args_a", "$args_b", quoted as on a
# command line), and waits for both.
both() {
    for run in a b; do
        eval "arguments=\$args_$run"
        eval "TARVANE_PROFILE_DIR=\"\$work/profile\" \"\$program\" --data \"\$data\" $arguments" \
            >"$work/$run.out" 2>"$work/$run.err" &
        eval "pid_$run=\$!"
    done
    wait "$pid_a"
    code_a=$?
    wait "$pid_b"
    code_b=$?
    if [ "$code_a" -ne 0 ] || [ "$code_b" -ne 0 ] || grep -q -E "Sanitizer|runtime error" "$work/a.err" "$work/b.err"; then
        echo "$1: exit codes $code_a and $code_b"
        cat "$work/a.out" "$work/a.err" "$work/b.out" "$work/b.err"
        exit 1
    fi
}

fail() {
    echo "$1"
    cat "$work/a.out" "$work/a.err" "$work/b.out" "$work/b.err"
    [ -n "${held:-}" ] && kill -KILL "$held" 2>/dev/null
    exit 1
}

round=1
while [ "$round" -le 20 ]; do
    args_a="--exec 'zqAddProfile Alice 0'"
    args_b=$args_a
    both "profiles round $round"
    round=$((round + 1))
done
if ! grep -q '"Alice"' "$work/profile/profiles/profiles.list"; then
    echo "the profile list does not hold Alice:"
    cat "$work/profile/profiles/profiles.list"
    exit 1
fi

# Alice (slot 0) is active now: the saves go to her folder.
singles="$work/profile/profiles/0/saves/singles"
# The folders whose record names the save.
folders_of() {
    grep -l -x -F "{name \"$1\"}" "$singles"/*/info.sav 2>/dev/null | sed 's|/info.sav$||'
}
# A save the run reported no failure of is in exactly one folder, with every file.
check_saved() {
    if grep -q -F "Cannot save game $1" "$work/a.out" "$work/a.err" "$work/b.out" "$work/b.err"; then
        [ -z "$2" ] && return
    fi
    found=$(folders_of "$1")
    count=$(printf '%s' "$found" | grep -c .)
    [ "$count" -eq 1 ] || fail "saves round $round: \"$1\" is in $count folders: $found"
    for file in info.sav map.sav mission.sav state.sav sshot.dds; do
        [ -f "$found/$file" ] || fail "saves round $round: \"$1\" ($found) has no $file"
    done
}

# A run starts in seconds and saves in a fraction of one: few rounds, several saves in each run.
round=1
while [ "$round" -le 3 ]; do
    for run in a b; do
        saves=""
        for k in 1 2 3; do saves="$saves --exec 'zqSaveGame $run$round-$k' --exec 'zqSaveGame both$round-$k'"; done
        eval "args_$run=\"--level single_missions/sample --quanta 1 \$saves\""
    done
    both "saves round $round"
    for k in 1 2 3; do
        for run in a b; do check_saved "$run$round-$k" ""; done
        # Saved by both: one folder, unless both refused.
        if grep -q -F "Cannot save game both$round-$k" "$work/a.out" "$work/a.err" &&
            grep -q -F "Cannot save game both$round-$k" "$work/b.out" "$work/b.err"; then
            [ -z "$(folders_of "both$round-$k")" ] || fail "saves round $round: both refused both$round-$k, yet it is saved"
        else
            check_saved "both$round-$k" "whole"
        fi
    done
    round=$((round + 1))
done

round=1
while [ "$round" -le 6 ]; do
    args_a="--exec 'zqAddProfile Ann$round 1'"
    args_b="--exec 'zqAddProfile Bea$round 2'"
    both "two profiles round $round"
    for name in "Ann$round" "Bea$round"; do
        grep -q -F "\"$name\"" "$work/profile/profiles/profiles.list" ||
            fail "two profiles round $round: the list lost $name: $(cat "$work/profile/profiles/profiles.list")"
    done
    round=$((round + 1))
done

# Check 4, in a profile folder of its own. "run NAME ARGUMENT..." runs the program to its end.
choice="$work/choice"
run() {
    name=$1
    shift
    TARVANE_PROFILE_DIR="$choice" "$program" --data "$data" "$@" >"$work/$name.out" 2>"$work/$name.err" ||
        fail "choice: run $name exited $?: $(cat "$work/$name.out" "$work/$name.err")"
}
list="$choice/profiles/profiles.list"
rm -rf "$choice"
mkdir -p "$choice"
run setup --exec 'zqAddProfile Alice 0' --exec 'zqAddProfile Bea 2'
grep -q -x '{active 2}' "$list" || fail "choice: the list does not end on Bea: $(cat "$list")"
# The held run is held after its first answer (it started on Bea) until the others have run.
# shellcheck disable=SC2086
hold held "$choice" "'Bea'" --exec zqGetActiveProfile $pipe_filler --level single_missions/sample --quanta 200 \
    --exec zqGetActiveProfile ||
    fail "choice: the held run did not start on Bea: $(cat "$work/held.out" "$work/held.err")"
run remake --exec 'zqDeleteProfile 2' --exec 'zqAddProfile Bea 2' --level single_missions/sample --quanta 1 \
    --exec 'zqSaveGame bsave'
run chooser --exec 'zqSetActiveProfile 0'
grep -q -x '{active 0}' "$list" || fail "choice: the chooser's choice is not in the list: $(cat "$list")"
let_go
[ "$held_code" -eq 0 ] || fail "choice: the held run exited $held_code: $(cat "$work/held.out" "$work/held.err")"
grep -q -x '{active 0}' "$list" || fail "choice: the held run's quit undid the choice of Alice: $(cat "$list")"
grep -q -F '{single "bsave"}' "$choice/profiles/2/2.profile" ||
    fail "choice: the new Bea's profile was written over: $(cat "$choice/profiles/2/2.profile")"
run next --exec zqGetActiveProfile
grep -q -x "'Alice'" "$work/next.out" || fail "choice: the next run plays as $(cat "$work/next.out")"

left=$(find "$work/profile" "$choice" -name '*.new~' -o -name '*.old~')
if [ -n "$left" ]; then
    echo "left behind: $left"
    exit 1
fi
echo "63 runs in 30 rounds, every one exited 0, no save, profile or choice of profile lost"
