#!/usr/bin/env bash
# Two host processes play one multiplayer game over UDP on 127.0.0.1: the first hosts (on a port
# the system picks), the second joins; through the game's console commands they take kingdoms A
# and D, get ready and start "four_kings", and both kingdom bots play.
#
#   TwoPeersTest.sh TARVANE DATA WORK QUANTA play   both play QUANTA quanta: every world check
#                                                   agrees and their final saves are the same,
#                                                   each peer's own camera, current player and
#                                                   music aside
#   TwoPeersTest.sh TARVANE DATA WORK QUANTA kill   the joining process is killed once the game
#                                                   plays: the host reports the lost client and
#                                                   plays its QUANTA alone, without hanging
#   TwoPeersTest.sh TARVANE DATA WORK QUANTA killhost   the host is killed instead: the client
#                                                   reports the lost session and its game ends
set -u
tarvane=$1 data=$2 work=$3 quanta=$4 mode=$5
limit=${TWO_PEERS_LIMIT:-1500}  # seconds either process may take at most
rm -rf "$work"
mkdir -p "$work/host" "$work/client"
host_log=$work/host.out client_log=$work/client.out

fail() {
    echo "FAILED: $*"
    echo "--- host (last lines)"; grep -a -v "^GUI: " "$host_log" | tail -n 25
    echo "--- client (last lines)"; grep -a -v "^GUI: " "$client_log" | tail -n 25
    kill -TERM ${host_pid:-} ${client_pid:-} 2>/dev/null
    exit 1
}

client_quanta=$quanta
host_quanta=$quanta
[ "$mode" = kill ] && client_quanta=$((quanta * 10))
[ "$mode" = killhost ] && host_quanta=$((quanta * 10))

TARVANE_PROFILE_DIR=$work/host timeout -s KILL "$limit" "$tarvane" --verbose --data "$data" --host 127.0.0.1:0 --name Alpha \
    --exec "zqAddProfile alpha 0" --exec zqevMultiplayer --exec zqevLanGame --exec zqevNewServer \
    --exec 'zqevSessionLobbyServer den "" multiplayer_missions/four_kings:four_kings 2' \
    --exec "zqSelectKingdom A" --exec zqClientReadyToStartGame --await-players 2 --await-ready \
    --exec zqStartMultiplayerGame --exec "zqKingdomAI 1" --exec "zqKingdomAICameraMove 0" \
    --play "$host_quanta" --exec "zqSaveGame final" >"$host_log" 2>&1 &
host_pid=$!
port=
for _ in $(seq 1 600); do
    port=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$host_log")
    [ -n "$port" ] && break
    kill -0 "$host_pid" 2>/dev/null || break
    sleep 0.1
done
[ -n "$port" ] || fail "the host did not listen"

TARVANE_PROFILE_DIR=$work/client timeout -s KILL "$limit" "$tarvane" --verbose --data "$data" --join "127.0.0.1:$port" --name Beta \
    --exec "zqAddProfile beta 0" --exec zqevMultiplayer --exec zqevLanGame --await-players 2 \
    --exec "zqSelectKingdom D" --exec zqClientReadyToStartGame --exec "zqKingdomAI 1" --exec "zqKingdomAICameraMove 0" \
    --play "$client_quanta" --exec "zqSaveGame final" >"$client_log" 2>&1 &
client_pid=$!

if [ "$mode" = kill ] || [ "$mode" = killhost ]; then
    # Either ENet finds the connection dead or the time-out for a missing step comes first: on a
    # busy machine the two race.
    lost_host="(the connection to the host is lost|no step for [0-9]+ ms)"
    lost_client="(the connection to the client is lost|no step for [0-9]+ ms)"
    # Killed two seconds after the game began to play.
    for _ in $(seq 1 6000); do
        grep -aq "The multiplayer game plays" "$client_log" && break
        kill -0 "$client_pid" 2>/dev/null || fail "the client ended before the game played"
        sleep 0.1
    done
    grep -aq "The multiplayer game plays" "$client_log" || fail "the game did not play"
    sleep 2
    kill -0 "$host_pid" 2>/dev/null || fail "the host ended before the client was killed"
    if [ "$mode" = killhost ]; then
        # timeout hands the signal on: the host dies at once, without a goodbye.
        kill -TERM "$host_pid"
        wait "$client_pid"
        grep -aEq "Lost the session: $lost_host" "$client_log" || fail "the client did not report the lost host"
        grep -aEq "^tarvane: --play: the game stopped: $lost_host" "$client_log" ||
            fail "the client's game did not end"
        echo "the client reported the lost host and its game ended"
        exit 0
    fi
    # timeout hands the signal on: the client dies at once, without a goodbye to its host.
    kill -TERM "$client_pid"
    wait "$host_pid"
    grep -aEq "left the session: $lost_client" "$host_log" || fail "the host did not report the lost client"
    grep -aq "^multiplayer: $quanta quanta played" "$host_log" || fail "the host did not play on alone"
    echo "the host reported the lost client and played on: $(grep -a '^multiplayer:' "$host_log")"
    exit 0
fi

wait "$client_pid"
wait "$host_pid"
for side in host client; do
    log=$work/$side.out
    grep -aq "The multiplayer game stops" "$log" && fail "$side: $(grep -a 'The multiplayer game stops' "$log")"
    grep -aq "^multiplayer: $quanta quanta played" "$log" || fail "$side did not play $quanta quanta"
done
checks=$(sed -n 's/^multiplayer: [0-9]* quanta played, \([0-9]*\) world checks agreed$/\1/p' "$host_log")
[ "${checks:-0}" -ge $((quanta * 16 / 1000 - 1)) ] || fail "only ${checks:-0} world checks"

# The saves without each peer's own view of the world: its camera, which player it plays, its music.
shared() {
    awk 'BEGIN { skip = 0 }
         skip == 0 && /^\{(camera_serializer|musicstorer)([ }]|$)/ { skip = 1; depth = 0 }
         skip == 1 { n = gsub(/\{/, "{"); m = gsub(/\}/, "}"); depth += n - m; if (depth <= 0) { skip = 0; depth = 0 }; next }
         /^[ \t]*\{currentplayer -?[0-9]+\}$/ { next }
         { print }' "$1"
}
for file in map mission state; do
    a=$(find "$work/host" -path "*saves*" -name "$file.sav" | head -n 1)
    b=$(find "$work/client" -path "*saves*" -name "$file.sav" | head -n 1)
    [ -n "$a" ] && [ -n "$b" ] || fail "no final save ($file.sav)"
    diff <(shared "$a") <(shared "$b") >"$work/$file.diff" || fail "the final saves differ in $file.sav: $(head -n 20 "$work/$file.diff")"
done
echo "both played $quanta quanta, $checks world checks agreed, the final saves are the same"
