#!/bin/sh
# Two runs of the program at once on one profile folder, twenty rounds, each adding the same profile
# (both replace "profiles.list" and the profile's files, and save the profiles again at exit; each
# deletes the slot's folder, which the other may be reading - its option file then counts as missing):
#   sh TwoRunsOneProfileTest.sh <program> <resource folder> <scratch folder>
# Every run must exit 0 without a sanitizer report, and no file being written ("*.new~") or kept
# aside ("*.old~") may be left in the profile folder.
set -u
program=$1
data=$2
work=$3
rm -rf "$work"
mkdir -p "$work/profile"

round=1
while [ "$round" -le 20 ]; do
    for run in a b; do
        TARVANE_PROFILE_DIR="$work/profile" "$program" --data "$data" --exec "zqAddProfile Alice 0" \
            >"$work/$run.out" 2>"$work/$run.err" &
        eval "pid_$run=\$!"
    done
    wait "$pid_a"
    code_a=$?
    wait "$pid_b"
    code_b=$?
    if [ "$code_a" -ne 0 ] || [ "$code_b" -ne 0 ] || grep -q -E "Sanitizer|runtime error" "$work/a.err" "$work/b.err"; then
        echo "round $round: exit codes $code_a and $code_b"
        cat "$work/a.out" "$work/a.err" "$work/b.out" "$work/b.err"
        exit 1
    fi
    round=$((round + 1))
done

left=$(find "$work/profile" -name '*.new~' -o -name '*.old~')
if [ -n "$left" ]; then
    echo "left behind: $left"
    exit 1
fi
if ! grep -q '"Alice"' "$work/profile/profiles/profiles.list"; then
    echo "the profile list does not hold Alice:"
    cat "$work/profile/profiles/profiles.list"
    exit 1
fi
echo "40 runs in 20 rounds, every one exited 0"
