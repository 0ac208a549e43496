#!/usr/bin/env bash
# Four host processes in one session on 127.0.0.1: Alpha hosts, Beta, Gamma and Delta join. In the
# phase given, Beta's process is killed (SIGKILL: no goodbye, its port closes) and Gamma gets SIGTERM
# (it leaves on purpose); every peer that stays - Alpha and Delta - names each of them once with
# the cause, within the bound the README states, and Alpha and Delta play their game on.
#
#   DeparturesTest.sh TARVANE DATA WORK lobby   Beta and Gamma have joined, Delta is ready: both go
#                                               before they are ready, and the two left start and play
#   DeparturesTest.sh TARVANE DATA WORK load    all four are ready; Beta and Gamma are frozen (SIGSTOP)
#                                               as the host starts its load, before the start reaches
#                                               them, then Beta is killed and Gamma gets SIGTERM (and
#                                               goes on to take it): both go inside the load
#   DeparturesTest.sh TARVANE DATA WORK game    the four play; Beta and Gamma go once they have played
#                                               100 quanta and hold there
#   DeparturesTest.sh TARVANE DATA WORK silent LIBFAKETIME   two peers: Beta is held in a pipe
#                                               before its wait for the game and stays so; the
#                                               host, its clocks 10 times fast
#                                               once its load is done, waits out the load's time-out
#                                               (5 minutes) without giving up its two-minute --play,
#                                               names Beta and plays on alone
# The bound: at once, a frame or two of each side on a loaded machine under the sanitizers (well
# inside ENet's time-out of play, 10 s); in the load, from the host's next look after its own load,
# so from the signals a bound well inside the load's time-out, 5 minutes.
set -u
tarvane=$1 data=$2 work=$3 phase=$4
. "$(dirname "$0")/PeersCommon.sh"

quanta=300
if [ "$phase" = silent ]; then
    faketime_wrap "${5:-}"
    start alpha --host 127.0.0.1:0 --name Alpha \
        --exec "zqAddProfile alpha 0" --exec zqevMultiplayer --exec zqevLanGame --exec zqevNewServer \
        --exec 'zqevSessionLobbyServer den "" multiplayer_missions/four_kings:four_kings 2' \
        --exec "zqSelectKingdom A" --exec zqClientReadyToStartGame --await-players 2 --await-ready \
        --exec zqStartMultiplayerGame --play "$quanta"
    wrap=()
    await alpha "^listening on 127\.0\.0\.1:" "listening"
    port=$(port_of alpha)
    # Beta is held where it cannot go on: once its wait sees every player ready (its ready taken by
    # the host, which starts then), it lists the console's commands into a pipe this test reads up
    # to the first listing; the listings after it are more than a pipe holds, so Beta waits in its
    # write there, whatever its speed, before it can send its wait for the game. It takes the
    # start no further than its load.
    hold beta join_lobby beta Beta 2 --exec "zqSelectKingdom B" --exec zqClientReadyToStartGame --await-ready \
        "${holding[@]}" --play "$quanta"
    # The host's load is done once it finds Beta lagging; from then on its clocks run 10 times fast.
    await alpha "^client [0-9]+ lags: not loaded for" "the host's load"
    echo "+0 x10" >"$work/rate"
    await alpha "^Client [0-9]+ \(Beta\) left the session: (not loaded for 300000 ms|the connection to the client is lost)$" \
        "Beta named after the load's time-out"
    wait "$pid_alpha"
    alpha_exit=$?
    kill -KILL "$(cat "$work/beta.pid")"
    said alpha "gave up" && fail "the host gave up a wait: $(grep -ah 'gave up' "$work/alpha.err")"
    [ "$alpha_exit" = 0 ] || fail "Alpha ended with $alpha_exit, not 0"
    said alpha "^multiplayer: $quanta quanta played" || fail "Alpha did not play $quanta quanta alone"
    echo "the host waited out the load's time-out for a silent Beta without giving up, named it and played $quanta quanta alone"
    exit 0
fi
case "$phase" in
    lobby) bound=5000 ;;
    load) bound=60000 ;;
    game) bound=5000 ;;
    *) echo "unknown phase $phase"; exit 2 ;;
esac

# Beta and Gamma: in the lobby they never get ready (they hold until they go); in the load they
# wait for the game; in the game they play 100 quanta and hold there.
case "$phase" in
    lobby) going=(--exec zqKingdomAICameraMove --await-players 99) ;;
    load) going=(--exec zqClientReadyToStartGame --exec zqKingdomAICameraMove --play "$quanta") ;;
    game) going=(--exec zqClientReadyToStartGame --exec "zqKingdomAI 1" --play 100 --await-players 99) ;;
esac

start alpha --host 127.0.0.1:0 --name Alpha \
    --exec "zqAddProfile alpha 0" --exec zqevMultiplayer --exec zqevLanGame --exec zqevNewServer \
    --exec 'zqevSessionLobbyServer den "" multiplayer_missions/four_kings:four_kings 4' \
    --exec "zqSelectKingdom A" --exec zqClientReadyToStartGame --await-players 4 --exec zqKingdomAICameraMove --await-ready \
    --exec zqStartMultiplayerGame --exec "zqKingdomAI 1" --play "$quanta"
await alpha "^listening on 127\.0\.0\.1:" "listening"
port=$(port_of alpha)
join_lobby beta Beta 2 --exec "zqSelectKingdom B" "${going[@]}"
join_lobby gamma Gamma 2 --exec "zqSelectKingdom C" "${going[@]}"
join_lobby delta Delta 2 --exec "zqSelectKingdom D" --exec zqClientReadyToStartGame --exec "zqKingdomAI 1" --play "$quanta"

# All four in the session: the host's console answers the question after its wait.
await alpha "^zqKingdomAICameraMove = " "four players in the session"
case "$phase" in
    lobby)
        for side in beta gamma; do await "$side" "^zqKingdomAICameraMove = " "$side in the lobby"; done ;;
    load)
        # Each is held as it gets ready (its console answers the question after it), before the
        # start can reach it; the host starts its load once the last is ready.
        for side in beta gamma; do
            poll=0.005 await "$side" "^zqKingdomAICameraMove = " "$side ready"
            kill -STOP "$(cat "$work/$side.pid")"
        done ;;
    game)
        for side in beta gamma; do await "$side" "^multiplayer: 100 quanta played" "$side's 100 quanta"; done ;;
esac
kill_hard beta
# timeout hands the signal on to the program; a frozen one takes it as it goes on.
kill -TERM "$pid_gamma"
[ "$phase" = load ] && kill -CONT "$(cat "$work/gamma.pid")"
from=$(now_ms)
times=""
for side in alpha delta; do
    await "$side" "^Client [0-9]+ \(Beta\) left the session: its port is closed$" "Beta named within $bound ms" $((from + bound))
    beta_ms=$(($(now_ms) - from))
    await "$side" "^Client [0-9]+ \(Gamma\) left the session: it left on purpose$" "Gamma named within $bound ms" $((from + bound))
    times="$times $side ${beta_ms}/$(($(now_ms) - from)) ms"
done
wait "$pid_beta"
wait "$pid_gamma"
gamma_exit=$?
[ "$gamma_exit" = 143 ] || fail "Gamma ended with $gamma_exit after SIGTERM, not 143"
for side in alpha delta; do
    wait "$(eval echo \$pid_$side)"
    side_exit=$?
    [ "$side_exit" = 0 ] || fail "$side ended with $side_exit, not 0"
    said "$side" "^multiplayer: $quanta quanta played" || fail "$side did not play $quanta quanta"
    said "$side" "The multiplayer game stops" && fail "$side: $(grep -ah 'The multiplayer game stops' "$work/$side.out" "$work/$side.err")"
    for player in Beta Gamma; do
        named=$(cat "$work/$side.out" "$work/$side.err" | grep -aEc "^Client [0-9]+ \($player\) left the session: ")
        [ "$named" = 1 ] || fail "$side named $player's departure $named times"
    done
done
# Delta hears the causes as the host gives them; only a loss is an error, and only on the host.
no_errors delta
[ "$(grep -avEc "^Client [0-9]+ \(Beta\) left the session: its port is closed$" "$work/alpha.err")" = 0 ] ||
    fail "Alpha wrote more to its standard error: $(head -n 5 "$work/alpha.err")"
echo "in the $phase, Beta (SIGKILL) and Gamma (SIGTERM) were named by Alpha and Delta (Beta/Gamma after the signals:$times), who played $quanta quanta on"
