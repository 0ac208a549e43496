#!/usr/bin/env bash
# Three host processes play one multiplayer game over UDP on 127.0.0.1: Alpha hosts and plays
# kingdom A, Beta joins with B, Delta with D; all three kingdom bots play "four_kings". Beta leaves
# while steps of it are still on the way to the others, and Alpha and Delta play on to the end
# with every world check agreeing and the same final saves.
#
#   ThreePeersTest.sh TARVANE DATA WORK QUANTA disconnect   Beta's process ends, its actions done:
#                                                           the game's shut-down leaves the session
#                                                           ({leave}), then ENet's goodbye
#   ThreePeersTest.sh TARVANE DATA WORK QUANTA dropped      Beta sends a chat line longer than a
#                                                           message may carry into the running
#                                                           game: it fails the host's reader, and
#                                                           the host drops Beta (a lobby request
#                                                           there would cost Beta nothing)
#   ThreePeersTest.sh TARVANE DATA WORK QUANTA sigterm      Beta gets SIGTERM: it leaves its
#                                                           session, says so, ends with 143; within
#                                                           2 s Alpha and Delta each print the line
#                                                           naming it, with no time-out waited for
#   ThreePeersTest.sh TARVANE DATA WORK QUANTA killjoiner LIBFAKETIME   Beta is killed (SIGKILL: no
#                                                           goodbye) while the others are held by
#                                                           its missing step; Delta's clocks run 4
#                                                           times fast from then on, so its own
#                                                           time-out passes before the host has
#                                                           found Beta gone: Delta waits for the
#                                                           host's word, names Beta as the host
#                                                           announces it and plays on, and never
#                                                           drops its live host
#   ThreePeersTest.sh TARVANE DATA WORK 0 lobby             no game: Alpha waits in its lobby with
#                                                           Beta and Delta ready and gets SIGTERM
#                                                           as a last joiner, Epsilon, connects
# A leave on purpose is no fault: nobody writes to standard error. (A connection that ends without
# a {leave} is covered by the loopback harness, tests/engine/net/NetworkTest.cpp.)
#
# In the lobby: on SIGTERM Alpha ends its session, says so and ends with 143, and within a few
# seconds Beta and Delta, who wait for more players than a session has, end (1) with "the host
# ended the session", none of them waiting out the two-minute limit of a wait. So does Epsilon, whose
# join is under way as the signal comes (its connection taken, no join answered yet: the host tells
# every peer connected to it, joined or not), at once and not after ENet's time-out.
#
# Steps on the way whatever the speed of the build: Beta plays 200 quanta and leaves as soon as the
# others have played them too; Alpha holds at 203, its own limit, until Beta is gone, holding
# Beta's steps 203 to 205 that Delta may already have played. The last of them sets Beta's gold:
# a peer that did not run it parts from one that did at the next world check.
set -u
tarvane=$1 data=$2 work=$3 quanta=$4 way=$5
. "$(dirname "$0")/PeersCommon.sh"

if [ "$way" = lobby ]; then
    bound=5000  # ms: a frame or two of each side, on a loaded machine under the sanitizers
    start alpha --host 127.0.0.1:0 --name Alpha \
        --exec "zqAddProfile alpha 0" --exec zqevMultiplayer --exec zqevLanGame --exec zqevNewServer \
        --exec 'zqevSessionLobbyServer den "" multiplayer_missions/four_kings:four_kings 4' \
        --exec "zqSelectKingdom A" --exec zqClientReadyToStartGame --await-players 3 --await-ready \
        --exec zqKingdomAICameraMove --await-players 99
    await alpha "^listening on 127\.0\.0\.1:" "listening"
    port=$(port_of alpha)
    for joiner in beta:Beta:B delta:Delta:D; do
        IFS=: read -r name player kingdom <<<"$joiner"
        join_lobby "$name" "$player" 3 --exec "zqSelectKingdom $kingdom" --exec zqClientReadyToStartGame --await-players 99
    done
    # All three are in the lobby and ready: Alpha's console answers the question after its wait.
    await alpha "^zqKingdomAICameraMove = " "Beta and Delta ready in the lobby"
    # The last joiner: the signal goes as its connection is taken, which it makes from its LAN lobby
    # (its join would follow within a frame or two of the connection, mostly answered before the
    # host saw the signal).
    start epsilon --join "127.0.0.1:$port" --name Epsilon --exec "zqAddProfile epsilon 0" --exec zqevMultiplayer --exec zqevLanGame \
        --await-players 99
    poll=0.005 await epsilon "^Connected to the host$" "Epsilon's connection"
    # timeout hands the signal on to the program.
    kill -TERM "$pid_alpha"
    by=$(($(now_ms) + bound))
    for side in beta delta epsilon; do
        await "$side" "^tarvane: --await-players: the host ended the session$" "the session's end within $bound ms of the signal" "$by"
    done
    ended=$(($(now_ms) + bound - by))
    wait "$pid_alpha"
    alpha_exit=$?
    [ "$alpha_exit" = 143 ] || fail "Alpha ended with $alpha_exit after SIGTERM, not 143"
    said alpha "^multiplayer: ended by SIGTERM: this peer left its session$" || fail "Alpha did not say that SIGTERM ended it"
    said alpha "gave up" && fail "Alpha gave up a wait: $(grep -ah 'gave up' "$work/alpha.err")"
    for side in beta delta epsilon; do
        wait "$(eval echo \$pid_$side)"
        side_exit=$?
        [ "$side_exit" = 1 ] || fail "$side ended with $side_exit, not 1"
        # The one line that says why, nothing else.
        [ "$(grep -avc "^tarvane: --await-players: the host ended the session$" "$work/$side.err")" = 0 ] ||
            fail "$side wrote more to its standard error: $(head -n 5 "$work/$side.err")"
    done
    no_errors alpha
    echo "Alpha left its lobby on SIGTERM (143) and Beta, Delta and Epsilon (connecting) ended $ended ms after the signal with the session's end"
    exit 0
fi

beta_quanta=200
alpha_held=203
# After its request Beta waits (for more players than a session has) until the test ends it, once
# Alpha has announced the departure: a process that ended at once could take its last words along.
# Without one it ends when its actions are done (disconnect), or on the test's SIGTERM (sigterm).
case "$way" in
    disconnect) leaving=() how="" ;;
    dropped)
        leaving=(--exec "zqSay $(printf 'x%.0s' {1..300})" --await-players 99)
        how="dropped client peer [0-9]+: chat text longer than 256 bytes"
        ;;
    # Beta holds (for more players than a session has) until the signal.
    sigterm) leaving=(--await-players 99) how="" ;;
    killjoiner) leaving=(--await-players 99) how="Client [0-9]+ \(Beta\) left the session: " ;;
    *) echo "unknown way $way"; exit 2 ;;
esac
bots=(--exec "zqKingdomAI 1" --exec "zqKingdomAICameraMove 0")

start alpha --host 127.0.0.1:0 --name Alpha \
    --exec "zqAddProfile alpha 0" --exec zqevMultiplayer --exec zqevLanGame --exec zqevNewServer \
    --exec 'zqevSessionLobbyServer den "" multiplayer_missions/four_kings:four_kings 3' \
    --exec "zqSelectKingdom A" --exec zqClientReadyToStartGame --await-players 3 --await-ready \
    --exec zqStartMultiplayerGame "${bots[@]}" \
    --play "$alpha_held" --play $((quanta - alpha_held)) --exec "zqSaveGame final"
await alpha "^listening on 127\.0\.0\.1:" "listening"
port=$(port_of alpha)
join() {
    local name=$1 player=$2 kingdom=$3
    shift 3
    join_lobby "$name" "$player" 2 --exec "zqSelectKingdom $kingdom" --exec zqClientReadyToStartGame "${bots[@]}" "$@"
}
join beta Beta B --play $((beta_quanta - 1)) --exec "zqSetKingdomGold B 4321" --play 1 "${leaving[@]}"
[ "$way" = killjoiner ] && faketime_wrap "${6:-}"
join delta Delta D --play "$quanta" --exec "zqSaveGame final"
wrap=()

if [ "$way" = killjoiner ]; then
    # Alpha, held at its own limit, and Delta, held by Beta's missing step, wait for Beta.
    await beta "^multiplayer: $beta_quanta quanta played" "Beta's $beta_quanta quanta"
    kill_hard beta
    # Delta's own time-out of Beta now passes 4 times fast, well before the host finds Beta gone.
    echo "+0 x4" >"$work/rate"
    from=$(now_ms)
    await delta "^multiplayer: the game goes on without Beta \(client [0-9]+\) from step [0-9]+$" "the line naming Beta"
    # Delta's clocks at their pace again: from the lock-step's start ENet's time-outs of play are
    # 20 s, a few seconds of a busy machine at four times the pace.
    echo "+0 x1" >"$work/rate"
    named="; Delta named Beta $(($(now_ms) - from)) ms after its SIGKILL, as the host announced it"
fi

if [ "$way" = sigterm ]; then
    await beta "^multiplayer: $beta_quanta quanta played" "Beta's $beta_quanta quanta"
    # timeout hands the signal on to the program.
    kill -TERM "$pid_beta"
    by=$(($(now_ms) + 2000))
    for side in alpha delta; do
        await "$side" "^multiplayer: the game goes on without Beta \(client [0-9]+\) from step [0-9]+$" "line naming Beta within 2 s of the signal" "$by"
    done
    named="; both named Beta $(($(now_ms) + 2000 - by)) ms after its SIGTERM"
fi
await alpha "^The game goes on without client [0-9]+ from step" "the departure"
[ "$way" = dropped ] && kill -TERM "$pid_beta" 2>/dev/null
wait "$pid_alpha"
wait "$pid_delta"
wait "$pid_beta"
beta_exit=$?
if [ -n "$how" ]; then
    said alpha "$how" || fail "Alpha did not say \"$how\""
else
    # A leave on purpose: no connection lost, nobody dropped, nothing on anyone's standard error.
    expected_exit=0
    [ "$way" = sigterm ] && expected_exit=143
    [ "$beta_exit" = "$expected_exit" ] || fail "Beta ended with $beta_exit, not $expected_exit"
    [ "$way" = sigterm ] && ! said beta "^multiplayer: ended by SIGTERM: this peer left its session$" &&
        fail "Beta did not say that SIGTERM ended it"
    no_errors alpha beta delta
fi
for side in alpha delta; do
    said "$side" "The multiplayer game stops" && fail "$side: $(grep -ah 'The multiplayer game stops' "$work/$side.out" "$work/$side.err")"
    said "$side" "^multiplayer: $quanta quanta played" || fail "$side did not play $quanta quanta"
done
# Both heard of the leaving at the same step: Beta's last one that Alpha holds, after its limit.
step_of() { sed -n 's/^The game goes on without client [0-9]* from step \([0-9]*\)$/\1/p' "$work/$1.out" "$work/$1.err" | head -n 1; }
alpha_step=$(step_of alpha)
delta_step=$(step_of delta)
[ -n "$alpha_step" ] || fail "Alpha announced no departure"
[ "$alpha_step" = "$delta_step" ] || fail "Beta left at step $alpha_step on Alpha, ${delta_step:-never} on Delta"
[ "$alpha_step" -gt "$alpha_held" ] || fail "Beta's steps after $alpha_held were not played (it left at step $alpha_step)"
checks=$(sed -n 's/^multiplayer: [0-9]* quanta played, \([0-9]*\) world checks agreed$/\1/p' "$work/alpha.out" | tail -n 1)
[ "${checks:-0}" -ge $((quanta * 16 / 1000 - 1)) ] || fail "only ${checks:-0} world checks"
same_saves alpha delta
echo "Beta left ($way) at step $alpha_step on both; Alpha and Delta played $quanta quanta, $checks world checks agreed, the final saves are the same${named:-}"
