#!/usr/bin/env bash
# Two-peer bot matches played at once on few cores: the peers of every match must agree at every
# world check however slowly each of them runs, since nothing of a peer's own (its previews and
# markers, its frames and their timing) may reach the world they share.
#
#   scripts/peers-under-load.sh TARVANE WORK [GAMES [CORES [QUANTA [ROUNDS]]]]
#
# Each round starts GAMES matches (8 by default) of tests/host/TwoPeersTest.sh in its "play" mode,
# QUANTA quanta each (18750, five game minutes, by default), every process pinned with taskset to
# the cores CORES ("0" by default, a list as taskset takes it), waits for all of them and prints how
# many agreed and how long the round took. A match that failed keeps its folder under
# WORK/round<r>/game<g> (its peers' output, their desync saves); the others are removed. Exits 1
# when any match failed. The matches' own limit (TWO_PEERS_LIMIT, seconds a process may take) is
# raised to 4 hours unless set: a sanitizer build plays eight matches on one core slowly.
set -u
[ $# -ge 2 ] || { sed -n '2,15p' "$0"; exit 2; }
tarvane=$(realpath "$1") work=$2 games=${3:-8} cores=${4:-0} quanta=${5:-18750} rounds=${6:-1}
root=$(cd "$(dirname "$0")/.." && pwd)
export TWO_PEERS_LIMIT=${TWO_PEERS_LIMIT:-14400}
command -v taskset >/dev/null || { echo "taskset is not installed"; exit 2; }
failed=0
for round in $(seq 1 "$rounds"); do
    start=$(date +%s)
    pids=()
    for game in $(seq 1 "$games"); do
        dir=$work/round$round/game$game
        mkdir -p "$dir"
        taskset -c "$cores" bash "$root/tests/host/TwoPeersTest.sh" "$tarvane" "$root/data/sample" "$dir/peers" "$quanta" play \
            >"$dir/result.txt" 2>&1 &
        pids+=($!)
    done
    agreed=0
    for game in $(seq 1 "$games"); do
        dir=$work/round$round/game$game
        if wait "${pids[$((game - 1))]}"; then
            agreed=$((agreed + 1))
            rm -rf "$dir"
        else
            failed=$((failed + 1))
            echo "round $round, game $game: $(grep -a '^FAILED' "$dir/result.txt" | head -n 1)"
        fi
    done
    echo "round $round: $agreed of $games matches agreed ($quanta quanta each, cores $cores) in $(($(date +%s) - start)) s"
done
[ "$failed" = 0 ]
