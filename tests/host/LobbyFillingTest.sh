#!/usr/bin/env bash
# A lobby that fills over minutes starts its game: the README's commands for a session of four on
# 127.0.0.1, the joiners arriving some 70 s of every peer's clock apart. Alpha hosts, takes kingdom
# A, gets ready and waits for four players, then for all of them ready, starts and plays; Beta, Delta
# and Gamma each join, wait for two players, take a kingdom, get ready and wait in --play for the
# game. Each player's arrival, kingdom and readiness is progress for every wait of every peer, so
# Beta's --play, which waits some 140 s of its clock before Gamma is there, does not give up, nor
# does Alpha's --await-players: all four play the game to its end, the worlds agreeing, and save.
#
#   LobbyFillingTest.sh TARVANE DATA WORK QUANTA LIBFAKETIME
#
# The peers' clocks run 10 times fast between the arrivals and at their pace while a joiner joins
# (its join window and the time-outs as they are), through libfaketime. Every peer starts first and
# is held before its lobby (the joiners connect from theirs): however slow a start-up on a busy
# machine, it is in no wait and no gap between the arrivals. A peer's output goes into a pipe the
# test reads up to its first listing; the listings after it are more than a pipe holds, so it waits
# in its write there, whatever its speed, until the test reads the rest.
set -u
tarvane=$1 data=$2 work=$3 quanta=$4
. "$(dirname "$0")/PeersCommon.sh"

# hold_joiner NAME PLAYER KINGDOM: the README's joiner, held before its LAN lobby.
hold_joiner() {
    hold "$1" start "$1" --join "127.0.0.1:$port" --name "$2" --exec "zqAddProfile $1 0" --exec zqevMultiplayer "${holding[@]}" \
        --exec zqevLanGame --await-players 2 --exec "zqSelectKingdom $3" --exec zqClientReadyToStartGame \
        --exec zqKingdomAICameraMove --play "$quanta" --exec "zqSaveGame final"
    said "$1" "^Connected to the host$" && fail "$2 connected before it was held"
    return 0
}
# arrive NAME: the held joiner goes on into its lobby, joins, takes its kingdom and gets ready; its
# console answers the question after that, before its --play.
arrive() {
    let_go "$1"
    await "$1" "^zqKingdomAICameraMove = " "$1 ready in Alpha's session"
}
fast_ms=0
# idle SECONDS: every peer's clock runs 10 times fast for that long, then at its pace again.
idle() {
    local from
    from=$(now_ms)
    echo "+0 x10" >"$work/rate"
    sleep "$1"
    echo "+0 x1" >"$work/rate"
    fast_ms=$((fast_ms + $(now_ms) - from))
    sleep 1.5  # the peers read the rate at most a second old
}

faketime_wrap "${5:-}"
# Every peer is started and held before its lobby first: no start-up falls in a wait. Alpha says it
# listens once its start-up is done, before its actions.
hold alpha start alpha --host 127.0.0.1:0 --name Alpha --exec "zqAddProfile alpha 0" "${holding[@]}" \
    --exec zqevMultiplayer --exec zqevLanGame --exec zqevNewServer \
    --exec 'zqevSessionLobbyServer den "" multiplayer_missions/four_kings:four_kings 4' \
    --exec "zqSelectKingdom A" --exec zqClientReadyToStartGame --exec zqKingdomAICameraMove --await-players 4 --await-ready \
    --exec zqStartMultiplayerGame --play "$quanta" --exec "zqSaveGame final"
port=$(port_of alpha)
[ -n "$port" ] || fail "Alpha did not say where it listens before its actions"
hold_joiner beta Beta B
hold_joiner delta Delta D
hold_joiner gamma Gamma C
wrap=()
# The question before Alpha's wait answers as the wait begins.
let_go alpha
await alpha "^zqKingdomAICameraMove = " "Alpha's wait"
arrive beta
idle 7
arrive delta
idle 7
said beta "gave up" && fail "Beta gave up its wait though Delta arrived: $(grep -ah 'gave up' "$work/beta.err")"
arrive gamma
for side in alpha beta delta gamma; do
    wait "$(eval echo \$pid_$side)"
    side_exit=$?
    [ "$side_exit" = 0 ] || fail "$side ended with $side_exit, not 0"
    said "$side" "^multiplayer: $quanta quanta played, [0-9]+ world checks agreed$" || fail "$side did not play $quanta quanta"
done
no_errors alpha beta delta gamma
same_saves alpha beta
echo "the lobby of four filled across some $((fast_ms / 100)) s of every peer's clock run 10 times fast and more at its pace; all four played $quanta quanta"
