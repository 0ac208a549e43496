#!/usr/bin/env bash
# Peers that play over a lossy link: host processes on 127.0.0.1, the joiners joining through a
# relay (tests/support/LossyRelay.cpp, started between them as a process) that loses 5 % of the
# datagrams each way, delays each by up to 80 ms, duplicates 1 % and holds 1 % back, its choices
# drawn from SEED. Alpha hosts with kingdom A, Beta joins with B, and in a game of three Delta
# with D; the kingdom bots play "four_kings". A link that loses a few datagrams in a hundred plays
# on: every peer plays QUANTA quanta and ends 0, every world check agrees, the final saves are the
# same, nobody is lost or dropped and nobody writes to standard error.
#
#   LossyLinkTest.sh TARVANE DATA WORK QUANTA play RELAY PEERS SEED     the game plays through
#   LossyLinkTest.sh TARVANE DATA WORK QUANTA joiner RELAY PEERS SEED   Beta is frozen (SIGSTOP)
#                          8 s in play, once it has played a first part of the game
#   LossyLinkTest.sh TARVANE DATA WORK QUANTA host RELAY PEERS SEED     the host is frozen 15 s so
#   LossyLinkTest.sh TARVANE DATA WORK QUANTA late RELAY PEERS SEED     the host answers 25 s late:
#                          it is frozen from before the joiners' lobbies open (their connection
#                          requests wait in its socket) until 25 s after the first of them opened
#
# Each peer's longest stretch without looking at its connections (its lines "this peer did not
# look at its connections for N ms") is reported.
set -u
tarvane=$1 data=$2 work=$3 quanta=$4 mode=$5 relay_program=$6 peers=${7:-2} seed=${8:-9701}
. "$(dirname "$0")/PeersCommon.sh"

case "$mode" in
    play | late) frozen="" ;;
    joiner) frozen=beta freeze=8 ;;
    host) frozen=alpha freeze=15 ;;
    *) echo "unknown mode $mode"; exit 2 ;;
esac
# The frozen peer stops once it has played this part of the game (its --play says so).
first=$((quanta / 4))
bots=(--exec "zqKingdomAI 1" --exec "zqKingdomAICameraMove 0")
play=("${bots[@]}" --play "$first" --play $((quanta - first)) --exec "zqSaveGame final")
sides=(alpha beta)
joiners=(beta:Beta:B)
[ "$peers" = 3 ] && sides+=(delta) joiners+=(delta:Delta:D)

start alpha --host 127.0.0.1:0 --name Alpha \
    --exec "zqAddProfile alpha 0" --exec zqevMultiplayer --exec zqevLanGame --exec zqevNewServer \
    --exec "zqevSessionLobbyServer den \"\" multiplayer_missions/four_kings:four_kings $peers" \
    --exec "zqSelectKingdom A" --exec zqClientReadyToStartGame --await-players "$peers" --await-ready \
    --exec zqStartMultiplayerGame "${play[@]}"
await alpha "^listening on 127\.0\.0\.1:" "listening"
relay "$relay_program" "$(port_of alpha)" "$seed"
stop_relay() { kill "$pid_relay" 2>/dev/null; }
trap stop_relay EXIT

[ "$mode" = late ] && kill -STOP "$(cat "$work/alpha.pid")"
for joiner in "${joiners[@]}"; do
    IFS=: read -r name player kingdom <<<"$joiner"
    join_lobby "$name" "$player" "$peers" --exec "zqSelectKingdom $kingdom" --exec zqClientReadyToStartGame "${play[@]}"
done
late=""
if [ "$mode" = late ]; then
    # Each joiner's request goes out as its LAN lobby opens; the host answers 25 s after the first.
    await beta "GameStateLanLobby activated" "Beta's LAN lobby"
    from=$(now_ms)
    for joiner in "${joiners[@]}"; do
        await "${joiner%%:*}" "GameStateLanLobby activated" "the LAN lobby"
    done
    sleep "$(((from + 25000 - $(now_ms)) / 1000)).$(printf '%03d' $(((from + 25000 - $(now_ms)) % 1000)))"
    kill -CONT "$(cat "$work/alpha.pid")"
    late="; the host answered $(($(now_ms) - from)) ms after the first joiner's lobby opened"
fi
if [ -n "$frozen" ]; then
    await "$frozen" "^multiplayer: $first quanta played" "the first $first quanta"
    kill -STOP "$(cat "$work/$frozen.pid")"
    sleep "$freeze"
    kill -CONT "$(cat "$work/$frozen.pid")"
fi
for side in "${sides[@]}"; do
    wait "$(eval echo \$pid_$side)"
    side_exit=$?
    [ "$side_exit" = 0 ] || fail "$side ended with $side_exit, not 0"
done
# Nobody is lost or dropped. A joiner that played to its end leaves on purpose as its program ends,
# which a peer still waiting for its own end (for the last acknowledgements) names: no departure
# from the game before its end.
for side in "${sides[@]}"; do
    said "$side" "^multiplayer: $quanta quanta played" || fail "$side did not play $quanta quanta"
    said "$side" "The multiplayer game stops|dropped" &&
        fail "$side: $(grep -ahE 'The multiplayer game stops|dropped' "$work/$side.out" "$work/$side.err" | head -n 3)"
    grep -ah "left the session: " "$work/$side.out" "$work/$side.err" | grep -v "left the session: it left on purpose$" >"$work/$side.left" &&
        fail "$side: $(head -n 3 "$work/$side.left")"
    for step in $(sed -nE 's/^(multiplayer: t|T)he game goes on without .* from step ([0-9]+)$/\2/p' "$work/$side.out"); do
        [ "$step" -ge "$quanta" ] || fail "$side: a departure from the game at step $step, before its end"
    done
done
no_errors "${sides[@]}"
checks=$(sed -n 's/^multiplayer: [0-9]* quanta played, \([0-9]*\) world checks agreed$/\1/p' "$work/alpha.out" | tail -n 1)
[ "${checks:-0}" -ge $((quanta * 16 / 1000 - 1)) ] || fail "only ${checks:-0} world checks"
for side in "${sides[@]}"; do
    [ "$side" = alpha ] || same_saves alpha "$side"
done
stretches=""
for side in "${sides[@]}"; do
    longest=$(sed -n 's/^this peer did not look at its connections for \([0-9]*\) ms$/\1/p' "$work/$side.out" | sort -n | tail -n 1)
    stretches="$stretches $side ${longest:-<1000} ms"
done
echo "through the lossy link (seed $seed, $mode), $peers peers played $quanta quanta and ended 0, $checks world checks agreed, the final saves are the same$late; the longest stretches without looking at the connections:$stretches"
