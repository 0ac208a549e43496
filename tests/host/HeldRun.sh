# Sourced by the tests of runs on one profile folder (TwoRunsOneProfileTest.sh,
# ProfileGoneSaveTest.sh, CampaignBesideSingleSaveTest.sh), with the test's own arguments
# <program> <resource folder> <scratch folder>: sets program, data and work, empties the scratch
# folder, and gives a run of the program held in the middle of its actions while other runs change
# the profile folder.
#
# hold NAME FOLDER MARK ARGUMENT...: starts the program on the profile folder FOLDER with its
# standard output into a pipe that is read only up to the line MARK (into "$work/NAME.out"; its
# standard error goes to "$work/NAME.err"); false when the run ended before it. Put $pipe_filler
# right after the action that answers MARK: its listings are more than a pipe holds, so the run
# waits in its write there, whatever the machine's speed, until let_go reads the rest.
# let_go: reads the rest of the held run's output and waits for it to end; its exit code is then
# in held_code.
# hold_at NAME FOLDER POINT MARK ARGUMENT...: starts the program on the profile folder FOLDER with
# its standard output into "$work/NAME.out" and its standard error into "$work/NAME.err", stopped
# at each pass of the point POINT (TARVANE_HOLD_AT, host/KillPoint.h) and let go on until it stops
# there having printed the line MARK: held between two steps of its own, whatever the machine's
# speed. False when the run ended before. go_on: lets it go on to its end; its exit code is then
# in held_code.
program=$1
data=$2
work=$3
rm -rf "$work"
mkdir -p "$work"

pipe_filler="--list --list --list --list --list --list --list --list --list --list"
held=""

hold() {
    held_name=$1
    held_folder=$2
    mark=$3
    shift 3
    pipe="$work/$held_name.pipe"
    rm -f "$pipe"
    mkfifo "$pipe"
    TARVANE_PROFILE_DIR="$held_folder" "$program" --data "$data" "$@" >"$pipe" 2>"$work/$held_name.err" &
    held=$!
    exec 3<"$pipe"
    : >"$work/$held_name.out"
    while IFS= read -r line <&3; do
        printf '%s\n' "$line" >>"$work/$held_name.out"
        [ "$line" = "$mark" ] && return 0
    done
    return 1
}

let_go() {
    cat <&3 >>"$work/$held_name.out"
    exec 3<&-
    wait "$held"
    held_code=$?
    held=""
}

# held_stops: waits until the held run stops (true) or ends (false), 120 s at most.
held_stops() {
    tries=0
    while [ "$tries" -lt 1200 ]; do
        state=$(sed -n 's/^[0-9]* (.*) \([A-Z]\) .*/\1/p' "/proc/$held/stat" 2>/dev/null)
        case "$state" in
            T) return 0 ;;
            "" | Z | X) return 1 ;;
        esac
        sleep 0.1
        tries=$((tries + 1))
    done
    return 1
}

hold_at() {
    held_name=$1
    held_folder=$2
    point=$3
    mark=$4
    shift 4
    TARVANE_HOLD_AT="$point" TARVANE_PROFILE_DIR="$held_folder" "$program" --data "$data" "$@" \
        >"$work/$held_name.out" 2>"$work/$held_name.err" &
    held=$!
    while held_stops; do
        grep -q -x -F "$mark" "$work/$held_name.out" && return 0
        kill -CONT "$held"
    done
    return 1
}

go_on() {
    kill -CONT "$held"
    while held_stops; do kill -CONT "$held"; done
    wait "$held"
    held_code=$?
    held=""
}

# run NAME ARGUMENT...: the program to its end on the profile folder "$profile": it exits 0 and
# writes nothing on standard error, else the sourcing script's fail says which (after the round's
# name, when "$round" names one).
run() {
    name=$1
    shift
    TARVANE_PROFILE_DIR="$profile" "$program" --data "$data" "$@" >"$work/$name.out" 2>"$work/$name.err" ||
        fail "${round:+$round: }run $name exited $?"
    [ -s "$work/$name.err" ] && fail "${round:+$round: }run $name wrote on standard error"
}

# show_runs NAME...: what each of the named runs printed, but its listings, and its standard error.
show_runs() {
    for name in "$@"; do
        [ -f "$work/$name.out" ] && { echo "--- $name"; grep -v -e "^  " -e "^[a-z ]*: [0-9]*$" "$work/$name.out" | tail -n 20; cat "$work/$name.err"; }
    done
}
