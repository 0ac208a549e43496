#!/bin/bash
# Many rounds of two and three runs at once on one profile folder, run by hand (not in CI: a few
# minutes with a release build, far more with the sanitizers):
#   bash tests/host/ProfileStress.sh <program> <resource folder> <scratch folder> [two-run rounds] [three-run rounds]
# (100 and 50 by default). The rounds go in a cycle of four kinds:
#   saves       every run plays the sample and saves under names of its own and one name all use;
#               the first also deletes the oldest save still kept
#   adds        the first run adds a profile in slot 2 and chooses Alice (slot 0); the second plays
#               a little and chooses nothing; a third adds one in slot 3 and chooses Alice
#   saves       as above, right after the adds
#   deletes     the first run deletes slot 2's profile; the second adds one in slot 3 and chooses
#               Alice; a third deletes slot 3's
# Alice (slot 0) is never deleted nor replaced, and the runs that choose choose her, so every save a
# run reported made ("Saved game <name>") and no run deleted must stand, once, among Alice's saves.
# Prints what was lost and the totals; exits 1 when a save was lost or misplaced or a run failed.
set -u
program=$1
data=$2
work=$3
twos=${4:-100}
threes=${5:-50}
rm -rf "$work"
mkdir -p "$work/profile"
profile="$work/profile"
singles="$profile/profiles/0/saves/singles"
: >"$work/kept"  # the saves reported made and not deleted, oldest first

runs=0
failed_runs=0
made=0
deleted=0
lost=0
misplaced=0
not_alice=0

# The folders of Alice's saves whose record names the save.
folders_of() { grep -l -x -F "{name \"$1\"}" "$singles"/*/info.sav 2>/dev/null; }

TARVANE_PROFILE_DIR=$profile "$program" --data "$data" --exec 'zqAddProfile Alice 0' >"$work/setup.out" 2>&1 ||
    { echo "the set-up run failed:"; cat "$work/setup.out"; exit 1; }

round=1
total=$((twos + threes))
while [ "$round" -le "$total" ]; do
    count=2
    [ "$round" -gt "$twos" ] && count=3
    kind=$((round % 4))
    if [ "$kind" -eq 1 ] || [ "$kind" -eq 3 ]; then
        grep -q -x '{active 0}' "$profile/profiles/profiles.list" || {
            not_alice=$((not_alice + 1))
            echo "round $round: the saves start on another profile than Alice: $(tr '\n' ' ' <"$profile/profiles/profiles.list")"
        }
    fi
    oldest=$(head -n 1 "$work/kept")
    pids=()
    for ((i = 0; i < count; i++)); do
        args=()
        case $kind in
            1 | 3)
                args=(--level single_missions/sample --quanta 1)
                [ "$i" -eq 0 ] && [ -n "$oldest" ] && args+=(--exec "zqDeleteSave $oldest")
                args+=(--exec "zqSaveGame r$round-$i-1" --exec "zqSaveGame shared$round" --exec "zqSaveGame r$round-$i-2")
                ;;
            2)
                case $i in
                    0) args=(--exec "zqAddProfile A$round 2" --exec "zqSetActiveProfile 0") ;;
                    1) args=(--level single_missions/sample --quanta 20 --exec zqEnumProfiles) ;;
                    2) args=(--exec "zqAddProfile C$round 3" --exec "zqSetActiveProfile 0") ;;
                esac
                ;;
            0)
                case $i in
                    0) args=(--exec "zqDeleteProfile 2") ;;
                    1) args=(--exec "zqAddProfile D$round 3" --exec "zqSetActiveProfile 0") ;;
                    2) args=(--exec "zqDeleteProfile 3") ;;
                esac
                ;;
        esac
        TARVANE_PROFILE_DIR=$profile "$program" --data "$data" "${args[@]}" >"$work/$i.out" 2>"$work/$i.err" &
        pids+=($!)
    done
    for ((i = 0; i < count; i++)); do
        wait "${pids[$i]}"
        code=$?
        runs=$((runs + 1))
        if [ "$code" -ne 0 ]; then
            failed_runs=$((failed_runs + 1))
            echo "round $round: run $i exited $code: $(head -c 600 "$work/$i.err")"
        fi
    done
    # What the runs reported, then what the disk holds.
    for ((i = 0; i < count; i++)); do
        sed -n 's/^Saved game //p' "$work/$i.out" >>"$work/made.$round"
    done
    if [ -f "$work/made.$round" ]; then
        sort -u "$work/made.$round" >>"$work/kept"
        made=$((made + $(grep -c . "$work/made.$round")))
    fi
    if [ -n "$oldest" ] && [ "$kind" -eq 1 -o "$kind" -eq 3 ]; then
        if grep -q -F "Cannot delete save $oldest" "$work/0.out" "$work/0.err" || grep -q -F "Save $oldest not found" "$work/0.err"; then
            echo "round $round: the delete of $oldest was refused: $(grep -h -F "$oldest" "$work/0.err" | head -n 2)"
        else
            grep -v -x -F "$oldest" "$work/kept" >"$work/kept.new"
            mv "$work/kept.new" "$work/kept"
            deleted=$((deleted + 1))
        fi
    fi
    : >"$work/kept.new"
    while IFS= read -r name; do
        found=$(folders_of "$name" | grep -c .)
        if [ "$found" -eq 1 ]; then
            echo "$name" >>"$work/kept.new"
        elif [ "$found" -gt 1 ]; then
            echo "round $round: $name stands in $found folders"
            echo "$name" >>"$work/kept.new"
        else
            elsewhere=$(grep -l -x -F "{name \"$name\"}" "$profile"/profiles/*/saves/singles/*/info.sav 2>/dev/null | head -n 1)
            if [ -n "$elsewhere" ]; then
                misplaced=$((misplaced + 1))
                echo "round $round: $name is not Alice's but in $elsewhere"
            else
                lost=$((lost + 1))
                echo "round $round: $name is gone"
            fi
        fi
    done <"$work/kept"
    mv "$work/kept.new" "$work/kept"
    round=$((round + 1))
done

left=$(find "$profile" -name '*.new~' -o -name '*.old~' | grep -c .)
echo "rounds: $twos of two runs, $threes of three; runs: $runs, failed: $failed_runs"
echo "saves reported made: $made, deleted: $deleted, kept now: $(grep -c . "$work/kept"), lost: $lost, misplaced: $misplaced"
echo "save rounds that started on another profile than Alice: $not_alice; files left half written: $left"
[ "$lost" -eq 0 ] && [ "$misplaced" -eq 0 ] && [ "$failed_runs" -eq 0 ] && [ "$left" -eq 0 ]
