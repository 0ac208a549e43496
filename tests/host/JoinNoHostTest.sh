#!/usr/bin/env bash
# A joiner whose host is gone - nothing listens at its address - ends soon, naming it, instead of
# waiting for the transport's own time-outs (half a minute for an answer, 20 s for a
# connection):
#   JoinNoHostTest.sh TARVANE DATA WORK closed   Alpha hosts on 127.0.0.1 in its lobby and ends on
#                                                SIGTERM, closing its socket. Beta then joins that
#                                                address: no host answers, and within 5 s of its
#                                                LAN lobby Beta's wait ends with the one line
#                                                "tarvane: --await-players: no host answered at
#                                                127.0.0.1:PORT" on standard error (exit 1). Nemo
#                                                joins that address with a run that never opens its
#                                                LAN lobby: within 5 s of its wait's start the one
#                                                line names the lobby it lacks (exit 1)
#   JoinNoHostTest.sh TARVANE DATA WORK killed   Beta joins Alpha's session and waits in its lobby;
#                                                Alpha is killed (SIGKILL: no goodbye). The system
#                                                says Alpha's port is closed, and within 5 s of the
#                                                kill Beta's wait ends, in one line naming "the host
#                                                at 127.0.0.1:PORT", then the failed step (exit 1)
set -u
tarvane=$1 data=$2 work=$3 mode=${4:-closed}
. "$(dirname "$0")/PeersCommon.sh"
# ms from the joiner's LAN lobby, where its request goes out, or from the kill, to the line that ends
# its wait; the program's shut-down after it, which a loaded machine stretches, is not the network's
bound=5000

if [ "$mode" = killed ]; then
    start alpha --host 127.0.0.1:0 --name Alpha \
        --exec "zqAddProfile alpha 0" --exec zqevMultiplayer --exec zqevLanGame --exec zqevNewServer \
        --exec 'zqevSessionLobbyServer den "" multiplayer_missions/four_kings:four_kings 2' --await-players 99
    await alpha "^listening on 127\.0\.0\.1:" "listening"
    port=$(port_of alpha)
    join_lobby beta Beta 2 \
        --exec zqKingdomAICameraMove --await-players 99
    # In the session: Beta's console answers the question after its wait.
    await beta "^zqKingdomAICameraMove = " "Beta in Alpha's session"
    kill_hard alpha
    from=$(now_ms)
    host="the host at 127.0.0.1:$port"
    await beta "^tarvane: --await-players failed$" "the end of its wait within $bound ms of the kill" $((from + bound))
    found=$(($(now_ms) - from))
    wait "$pid_beta"
    beta_exit=$?
    [ "$beta_exit" = 1 ] || fail "Beta ended with $beta_exit, not 1"
    # One line says it, naming the host; the host program's closing line names the step alone.
    expected="Lost the session: $host is gone: its port is closed
tarvane: --await-players failed"
    [ "$(cat "$work/beta.err")" = "$expected" ] || fail "Beta's standard error is not the loss in one line: $(head -n 5 "$work/beta.err")"
    echo "Beta found its host at 127.0.0.1:$port gone $found ms after the kill and ended (1): $(head -n 1 "$work/beta.err")"
    exit 0
fi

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

join_lobby beta Beta 2
# Beta asks its host for the sessions once its LAN lobby is open.
await beta "GameStateLanLobby activated" "Beta's LAN lobby"
from=$(now_ms)
line="tarvane: --await-players: no host answered at 127.0.0.1:$port"
await beta "^${line//./\\.}$" "the end of its wait within $bound ms" $((from + bound))
found=$(($(now_ms) - from))
wait "$pid_beta"
beta_exit=$?
[ "$beta_exit" = 1 ] || fail "Beta ended with $beta_exit, not 1"
# The one line that says why, nothing else.
[ "$(grep -avcxF "$line" "$work/beta.err")" = 0 ] || fail "Beta wrote more to its standard error: $(head -n 5 "$work/beta.err")"
said=$(head -n 1 "$work/beta.err")

# Nemo's run never opens the lobby it would join from: its wait says so at once, naming it, rather
# than give up after two minutes without progress. Its console answers the question before the wait
# as the wait begins.
start nemo --join "127.0.0.1:$port" --name Nemo --exec "zqAddProfile nemo 0" --exec zqKingdomAICameraMove --await-players 2
await nemo "^zqKingdomAICameraMove = " "Nemo's wait"
from=$(now_ms)
line="tarvane: --await-players: no LAN lobby is open to join 127.0.0.1:$port from (--exec zqevMultiplayer --exec zqevLanGame open it)"
await nemo "^$(sed 's/[][().*^$+?{}|\\]/\\&/g' <<<"$line")$" "the end of its wait within $bound ms" $((from + bound))
nemo_found=$(($(now_ms) - from))
wait "$pid_nemo"
nemo_exit=$?
[ "$nemo_exit" = 1 ] || fail "Nemo ended with $nemo_exit, not 1"
[ "$(grep -avcxF "$line" "$work/nemo.err")" = 0 ] || fail "Nemo wrote more to its standard error: $(head -n 5 "$work/nemo.err")"
echo "Beta found no host at 127.0.0.1:$port $found ms after its LAN lobby opened and ended (1) ($said); Nemo, which opens no lobby, said so $nemo_found ms after its wait began and ended (1)"
