#!/bin/sh
# SIGTERM or Ctrl-C (SIGINT) right after the landing is won still leaves the landing's lord in
# the profile, and a run started with SIGINT ignored (as a shell starts a background job) keeps
# ignoring it:
#   sh SignalAfterWinTest.sh <program> <resource folder> <scratch folder>
# For each case, in a profile folder of its own: a run started with the signal's default action
# (or SIGINT ignored) wins the landing, then would play the river crossing; it is held
# (HeldRun.sh) at its line "result: red won ...", gets the signal there and ends with the shell's
# code for it (143, 130) after leaving the level, or, ignoring it, plays the river crossing and
# ends with 0. The profile keeps the landing won, one lord of it and its crown, and the next run
# summons that lord in the river crossing (red pays 75 of its 1000).
set -u
. "$(dirname "$0")/HeldRun.sh"
real_program=$program

fail() {
    echo "$1"
    show_runs setup won next
    [ -f "$file" ] && { echo "--- profile"; cat "$file"; }
    [ -n "$held" ] && kill -KILL "$held" 2>/dev/null
    exit 1
}

# signal, how the run starts with it, the exit code expected
for case in "TERM default 143" "INT default 130" "INT ignore 0"; do
    set -- $case
    signal=$1
    round="$1 $2"
    profile="$work/$signal-$2"
    file="$profile/profiles/0/0.profile"
    program=$real_program
    run setup --exec 'zqAddProfile Alice 0'
    # The held run starts with the signal's action as the case says, whatever this shell has.
    program="$work/start-$signal-$2"
    printf '#!/bin/sh\nexec env --%s-signal=%s "%s" "$@"\n' "$2" "$signal" "$real_program" >"$program"
    chmod +x "$program"
    hold won "$profile" 'result: red won (trigger "landed") at minute 1' --seed 1 --campaign m01_landing --minutes 5 \
        $pipe_filler --campaign m02_river --quanta 5 || fail "$round: the landing was not won in its first minute"
    kill -s "$signal" "$held"
    let_go
    program=$real_program
    [ "$held_code" -eq "$3" ] || fail "$round: the run ended with $held_code, not $3"
    grep -q -E "Sanitizer|runtime error" "$work/won.err" && fail "$round: a sanitizer report"
    if [ "$3" -eq 0 ]; then
        grep -q -x 'level sample_main/m02_river_crossing:m02_river' "$work/won.out" || fail "$round: the river crossing was not played"
        [ -s "$work/won.err" ] && fail "$round: the run wrote on standard error"
    fi
    grep -A 1 -F '{name "m01_landing"}' "$file" | grep -q -F '{last_complete_result 3}' || fail "$round: the landing is not stored won"
    lords=$(grep -c -F '{mission "m01_landing"}' "$file")
    [ "$lords" -eq 1 ] || fail "$round: the profile holds $lords lords of the landing"
    grep -q -F '{crown' "$file" || fail "$round: the profile has no crown"
    run next --seed 1 --campaign m02_river --quanta 5 --exec 'zqSummonLord m01_landing' --quanta 5 \
        --exec 'zqGetKingdomTreasure red money'
    grep -q -x '925.0' "$work/next.out" || fail "$round: the landing's lord was not summoned in the next run"
done
echo "SIGTERM and SIGINT after the landing's win: each run ended with its code, the lord kept; SIGINT ignored stayed ignored"
