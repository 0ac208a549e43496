#!/usr/bin/env bash
# A joiner whose connection request no host answers ends soon, with its reason, instead of waiting
# for the transport's own time-out of half a minute:
#   JoinNoHostTest.sh TARVANE DATA WORK
# Alpha hosts on 127.0.0.1 in its lobby and ends on SIGTERM, closing its socket. Beta then joins
# that address: no host answers, and Beta ends (1) within 5 s of its start-up with the one line
# "tarvane: --await-players: no host answered at 127.0.0.1:PORT" on standard error.
set -u
tarvane=$1 data=$2 work=$3
. "$(dirname "$0")/PeersCommon.sh"
bound=5000  # ms from the joiner's main menu, by which its request has gone out, to its end

start alpha --host 127.0.0.1:0 --name Alpha \
    --exec "zqAddProfile alpha 0" --exec zqevMultiplayer --exec zqevLanGame --exec zqevNewServer \
    --exec 'zqevSessionLobbyServer den "" multiplayer_missions/four_kings:four_kings 2' --await-players 2
await alpha "^listening on 127\.0\.0\.1:" "listening"
port=$(port_of alpha)
await alpha "GameStateMainMenu activated" "Alpha's lobby"
# timeout hands the signal on to the program.
kill -TERM "$pid_alpha"
wait "$pid_alpha"
alpha_exit=$?
[ "$alpha_exit" = 143 ] || fail "Alpha ended with $alpha_exit after SIGTERM, not 143"

start beta --join "127.0.0.1:$port" --name Beta \
    --exec "zqAddProfile beta 0" --exec zqevMultiplayer --exec zqevLanGame --await-players 2
await beta "GameStateMainMenu activated" "Beta's start-up"
from=$(now_ms)
line="tarvane: --await-players: no host answered at 127.0.0.1:$port"
await beta "^${line//./\\.}$" "the end of its wait within $bound ms" $((from + bound))
wait "$pid_beta"
beta_exit=$?
ended=$(($(now_ms) - from))
[ "$beta_exit" = 1 ] || fail "Beta ended with $beta_exit, not 1"
[ "$ended" -le "$bound" ] || fail "Beta ended $ended ms after its start-up, more than $bound"
# The one line that says why, nothing else.
[ "$(grep -avcxF "$line" "$work/beta.err")" = 0 ] || fail "Beta wrote more to its standard error: $(head -n 5 "$work/beta.err")"
echo "Beta found no host at 127.0.0.1:$port and ended (1) $ended ms after its start-up"
