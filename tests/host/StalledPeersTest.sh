#!/usr/bin/env bash
# Three host processes play one multiplayer game over UDP on 127.0.0.1 (Alpha hosts with kingdom
# A, Beta joins with B, Delta with D, all three kingdom bots play "four_kings"), one of them stalled
# within the limits the README states; it plays on once it runs again, and every peer plays QUANTA
# quanta, every world check agreeing, with the same final saves and nobody dropped.
#
#   StalledPeersTest.sh TARVANE DATA WORK QUANTA joiner LIBFAKETIME   Beta does not run for some
#                          130 s of the others' clocks from the game's start, inside the load's
#                          5 minutes; then it loads and the game plays
#   StalledPeersTest.sh TARVANE DATA WORK QUANTA host LIBFAKETIME     the host does not run for as
#                          long once it has loaded, while the joiners load and wait for it
#   StalledPeersTest.sh TARVANE DATA WORK QUANTA starved              Beta runs at nice 19 in a
#                          session of its own, pinned to one core beside busy loops, all through;
#                          its longest stretch without looking at its connections (its own lines,
#                          "this peer did not look at its connections for N ms") stays under
#                          ENet's 10 s
#
# The stalls: Beta is held in a pipe (as the departure scenarios hold a silent joiner): once its
# wait sees every player ready, it lists the console's commands into a pipe this test reads up to
# the first listing, and waits in its write there, before it can send its wait for the game, until
# the test reads on. The host cannot begin the game while Beta is held: it is frozen (SIGSTOP) then,
# in its wait for the loads, Beta let go, and the host continued (SIGCONT) after the stall, the
# joiners' loads done or under way. The 130 s pass in 13:
# the clocks of the peers that run go 10 times fast meanwhile (libfaketime, its rate read at most a
# second old), and at their pace again before the stalled peer goes on (its own clocks, read again
# only then, see the stall as it took).
set -u
tarvane=$1 data=$2 work=$3 quanta=$4 mode=$5
. "$(dirname "$0")/PeersCommon.sh"

bots=(--exec "zqKingdomAI 1" --exec "zqKingdomAICameraMove 0")
case "$mode" in
    joiner | host) faketime_wrap "${6:-}" ;;
    starved) ;;
    *) echo "unknown mode $mode"; exit 2 ;;
esac
busy=()
stop_busy() { [ ${#busy[@]} -gt 0 ] && kill "${busy[@]}" 2>/dev/null; busy=(); }
trap stop_busy EXIT

start alpha --host 127.0.0.1:0 --name Alpha \
    --exec "zqAddProfile alpha 0" --exec zqevMultiplayer --exec zqevLanGame --exec zqevNewServer \
    --exec 'zqevSessionLobbyServer den "" multiplayer_missions/four_kings:four_kings 3' \
    --exec "zqSelectKingdom A" --exec zqClientReadyToStartGame --await-players 3 --await-ready \
    --exec zqStartMultiplayerGame "${bots[@]}" --play "$quanta" --exec "zqSaveGame final"
await alpha "^listening on 127\.0\.0\.1:" "listening"
port=$(port_of alpha)
joiner=("${bots[@]}" --play "$quanta" --exec "zqSaveGame final")
if [ "$mode" = starved ]; then
    # One core for Beta and as many busy loops as there are other peers, Beta the one at nice 19;
    # its own session, as a program started from another terminal.
    core=$(taskset -pc $$ | sed 's/.*: *//; s/[,-].*//')
    for _ in 1 2; do
        taskset -c "$core" bash -c 'while :; do :; done' &
        busy+=($!)
    done
    wrap=(setsid taskset -c "$core" nice -n 19)
    join_lobby beta Beta 2 --exec "zqSelectKingdom B" --exec zqClientReadyToStartGame "${joiner[@]}"
    wrap=()
    join_lobby delta Delta 2 --exec "zqSelectKingdom D" --exec zqClientReadyToStartGame "${joiner[@]}"
else
    # Beta's wait sees every player ready once Delta is: Delta first.
    join_lobby delta Delta 2 --exec "zqSelectKingdom D" --exec zqClientReadyToStartGame "${joiner[@]}"
    hold beta join_lobby beta Beta 2 --exec "zqSelectKingdom B" --exec zqClientReadyToStartGame --await-ready \
        "${holding[@]}" "${joiner[@]}"
    wrap=()
fi

stall() {
    echo "+0 x10" >"$work/rate"
    sleep 13
    echo "+0 x1" >"$work/rate"
    sleep 1.5  # the peers read the rate at most a second old
}
if [ "$mode" != starved ]; then
    # The host has loaded and waits for Beta's load, and Delta's is done (its clocks fast in a load
    # would stretch the load tenfold on them).
    await alpha "^client [0-9]+ lags: not loaded for" "the host's load"
    await delta "GameStateLanWaitClientsClient activated" "Delta's load"
    if [ "$mode" = joiner ]; then
        stall
        let_go beta
    else
        kill -STOP "$(cat "$work/alpha.pid")"
        let_go beta
        stall
        kill -CONT "$(cat "$work/alpha.pid")"
    fi
fi
for side in alpha beta delta; do
    wait "$(eval echo \$pid_$side)"
    side_exit=$?
    [ "$side_exit" = 0 ] || fail "$side ended with $side_exit, not 0"
done
stop_busy
for side in alpha beta delta; do
    said "$side" "^multiplayer: $quanta quanta played" || fail "$side did not play $quanta quanta"
    said "$side" "The multiplayer game stops|left the session|game goes on without" &&
        fail "$side: $(grep -ahE 'The multiplayer game stops|left the session|game goes on without' "$work/$side.out" "$work/$side.err" | head -n 3)"
done
no_errors alpha beta delta
checks=$(sed -n 's/^multiplayer: [0-9]* quanta played, \([0-9]*\) world checks agreed$/\1/p' "$work/alpha.out" | tail -n 1)
[ "${checks:-0}" -ge $((quanta * 16 / 1000 - 1)) ] || fail "only ${checks:-0} world checks"
same_saves alpha beta
same_saves alpha delta
stretch=""
if [ "$mode" = starved ]; then
    longest=$(sed -n 's/^this peer did not look at its connections for \([0-9]*\) ms$/\1/p' "$work/beta.out" | sort -n | tail -n 1)
    [ "${longest:-0}" -lt 10000 ] || fail "Beta was starved past ENet's time-out: $longest ms without looking at its connections"
    stretch="; Beta's longest stretch without looking at its connections: ${longest:-under 1000} ms"
fi
echo "with $mode stalled, the three played $quanta quanta, $checks world checks agreed, the final saves are the same$stretch"
