#!/usr/bin/env bash
# Two host processes play one multiplayer game over UDP on 127.0.0.1: the first hosts (on a port
# the system picks), the second joins; through the game's console commands they take kingdoms A
# and D, get ready and start "four_kings", and both kingdom bots play.
#
#   TwoPeersTest.sh TARVANE DATA WORK QUANTA play   both play QUANTA quanta: every world check
#                                                   agrees, their final saves are the same (each
#                                                   peer's own camera, current player and music
#                                                   aside) and neither writes to standard error
#   TwoPeersTest.sh TARVANE DATA WORK QUANTA kill   the joining process is killed once the game
#                                                   plays: the host reports the lost client and
#                                                   plays its QUANTA alone, without hanging
#   TwoPeersTest.sh TARVANE DATA WORK QUANTA killhost   the host is killed instead: the client
#                                                   reports the lost session and its game ends
#   TwoPeersTest.sh TARVANE DATA WORK QUANTA termhost   the host gets SIGTERM: it ends its session,
#                                                   says so and exits with 143; within 2 s the client's
#                                                   game ends, saying so, with no time-out waited for
#   TwoPeersTest.sh TARVANE DATA WORK 0 giveup LIBFAKETIME   no game: the host waits in its lobby for
#                                                   more players than come until it gives up (1); its
#                                                   joiner ends (1) within a few seconds of that with
#                                                   "the host ended the session", as for a signal
#   TwoPeersTest.sh TARVANE DATA WORK QUANTA leaveload   the client's data lacks the mission: its load
#                                                   fails, it says goodbye and ends (1) while the host,
#                                                   busy (stopped) all through it, never acknowledges;
#                                                   the host names the departure within 5 s of looking
#                                                   again, with the client's whole reason, and plays
#                                                   its QUANTA alone (0)
#   TwoPeersTest.sh TARVANE DATA WORK QUANTA heldkingdom   as play, but the client first asks for A,
#                                                   which the host holds, then takes D, gets ready
#                                                   and asks for A again: each time it stays in the
#                                                   session as it was, told once on its console
#                                                   ("The kingdom A is taken"), and both play
#   TwoPeersTest.sh TARVANE DATA WORK QUANTA requests CONNECT_REQUESTS   as play, while 14 sockets on
#                                                   127.0.0.1 (the test-support CONNECT_REQUESTS) send
#                                                   the host a new connection request each every 2 s
#                                                   and never answer, from before the client arrives
#                                                   to the end: the client gets in and both play
set -u
tarvane=$1 data=$2 work=$3 quanta=$4 mode=$5
. "$(dirname "$0")/PeersCommon.sh"

if [ "$mode" = giveup ]; then
    # The host's two minutes pass in a few seconds once the joiner is in: libfaketime (preloaded,
    # its rate read from a file at most a second old) runs the host's clocks 10 times fast from
    # then on, without a jump. Its frames and the joiner run as they do; ENet's time-outs on the
    # host shrink alike, which a frame of the host on a loaded machine stays well within.
    faketime_wrap "${6:-}"
    start host --host 127.0.0.1:0 --name Alpha \
        --exec "zqAddProfile alpha 0" --exec zqevMultiplayer --exec zqevLanGame --exec zqevNewServer \
        --exec 'zqevSessionLobbyServer den "" multiplayer_missions/four_kings:four_kings 2' --await-players 3
    wrap=()
    await host "^listening on 127\.0\.0\.1:" "listening"
    port=$(port_of host)
    start client --join "127.0.0.1:$port" --name Beta \
        --exec "zqAddProfile beta 0" --exec zqevMultiplayer --exec zqevLanGame --await-players 2 \
        --exec zqKingdomAICameraMove --await-players 99
    # In the session: the client's console answers the question after its wait.
    await client "^zqKingdomAICameraMove = " "the client in the host's session"
    echo "+0 x10" >"$work/rate"
    gave_up="^tarvane: --await-players: gave up after two minutes without progress$"
    await host "$gave_up" "the host's give-up within its two minutes, 10 times fast"
    bound=5000  # ms: a frame or two of each side, on a loaded machine under the sanitizers
    await client "^tarvane: --await-players: the host ended the session$" "the session's end within $bound ms of the give-up" \
        $(($(now_ms) + bound))
    wait "$pid_host"
    host_exit=$?
    [ "$host_exit" = 1 ] || fail "the host ended with $host_exit after it gave up, not 1"
    wait "$pid_client"
    client_exit=$?
    [ "$client_exit" = 1 ] || fail "the client ended with $client_exit, not 1"
    # The one line that says why on each side, nothing else.
    [ "$(grep -avc "$gave_up" "$work/host.err")" = 0 ] || fail "the host wrote more to its standard error: $(head -n 5 "$work/host.err")"
    [ "$(grep -avc "^tarvane: --await-players: the host ended the session$" "$work/client.err")" = 0 ] ||
        fail "the client wrote more to its standard error: $(head -n 5 "$work/client.err")"
    echo "the host gave up its lobby wait (exit 1) and its joiner ended with the session's end"
    exit 0
fi

if [ "$mode" = leaveload ]; then
    # The client's data: the sample without the mission.
    lacking=$work/data-without-four-kings
    cp -r "$data" "$lacking"
    rm -r "$lacking/map/multiplayer_missions/four_kings"
    start host --host 127.0.0.1:0 --name Alpha \
        --exec "zqAddProfile alpha 0" --exec zqevMultiplayer --exec zqevLanGame --exec zqevNewServer \
        --exec 'zqevSessionLobbyServer den "" multiplayer_missions/four_kings:four_kings 2' \
        --exec "zqSelectKingdom A" --exec zqClientReadyToStartGame --await-players 2 --await-ready \
        --exec zqStartMultiplayerGame --play "$quanta"
    await host "^listening on 127\.0\.0\.1:" "listening"
    port=$(port_of host)
    sample=$data
    data=$lacking
    start client --join "127.0.0.1:$port" --name Beta \
        --exec "zqAddProfile beta 0" --exec zqevMultiplayer --exec zqevLanGame --await-players 2 \
        --exec "zqSelectKingdom D" --exec zqClientReadyToStartGame --exec zqKingdomAICameraMove --play "$quanta"
    data=$sample
    # The client is held as it gets ready (its console answers the question after it), before the
    # start can reach it, and goes on only once the host has loaded and waits for it; the host is
    # held from then on until the client has ended: it takes neither the client's goodbye nor its
    # disconnect while the client is there.
    poll=0.005 await client "^zqKingdomAICameraMove = " "the client ready"
    kill -STOP "$(cat "$work/client.pid")"
    await host "(client [0-9]+ lags: not loaded for|left the session)" "the host's load"
    if said host "client [0-9]+ lags: not loaded for"; then
        kill -STOP "$(cat "$work/host.pid")"
        kill -CONT "$(cat "$work/client.pid")"
        wait "$pid_client"
        client_exit=$?
        kill -CONT "$(cat "$work/host.pid")"
    else
        # The start reached the client before it was held: the host took its goodbye at once.
        kill -CONT "$(cat "$work/client.pid")"
        wait "$pid_client"
        client_exit=$?
    fi
    from=$(now_ms)
    bound=5000  # ms: a frame or two of the host, on a loaded machine under the sanitizers
    await host "^Client [0-9]+ \(Beta\) left the session: it says: the mission multiplayer_missions/four_kings:four_kings did not load" \
        "the departure named within $bound ms of the host looking again" $((from + bound))
    wait "$pid_host"
    host_exit=$?
    [ "$client_exit" = 1 ] || fail "the client ended with $client_exit, not 1"
    said client "^The multiplayer game stops: the mission multiplayer_missions/four_kings:four_kings did not load: .*level\.map\(0\): error: " ||
        fail "the client did not say in one line that its mission did not load, and why"
    # A loader's failure: the same line is in the client's error log.
    grep -aEq "^[0-9.]+: The multiplayer game stops: the mission multiplayer_missions/four_kings:four_kings did not load: .*level\.map\(0\): error: " \
        "$work/client/ZQ_Error.log" || fail "the client's error log does not hold the line that its mission did not load"
    said client "^tarvane: --play failed$" || fail "the client's closing line does not name the failed step"
    # The host's line carries the client's whole reason, the loader's cause at its end.
    reason=$(sed -n 's/^The multiplayer game stops: //p' "$work/client.err" | head -n 1)
    grep -aqF -- "(Beta) left the session: it says: $reason" "$work/host.err" ||
        fail "the host's line does not carry the client's whole reason \"$reason\": $(grep -a 'left the session' "$work/host.err")"
    # Its leave is no lost session: the host's hanging up answered its goodbye.
    said client "Lost the session" && fail "the client took the end of its own connection for a loss"
    [ "$host_exit" = 0 ] || fail "the host ended with $host_exit, not 0"
    said host "^multiplayer: $quanta quanta played" || fail "the host did not play its $quanta quanta alone"
    said host "gave up" && fail "the host gave up a wait: $(grep -ah 'gave up' "$work/host.err")"
    echo "the client left during the load; the host named it at once and played $quanta quanta alone"
    exit 0
fi

# The side to be killed plays this many quanta, then holds the lock-step there with a wait that is
# never met (more players than a session has) until it is killed: the other side can play no
# further than a delay past it, whatever the speed of the build.
held=200
hold=(--play "$held" --await-players 99)
host_play=(--play "$quanta")
client_play=(--play "$quanta")
[ "$mode" = kill ] && client_play=("${hold[@]}")
[ "$mode" = killhost ] || [ "$mode" = termhost ] && host_play=("${hold[@]}")

client_kingdom=(--exec "zqSelectKingdom D" --exec zqClientReadyToStartGame)
# The host holds A from before the client joins. The second ask for A may reach the host after its
# start (the client ready, the host starts at once): then it changes nothing either.
[ "$mode" = heldkingdom ] &&
    client_kingdom=(--exec "zqSelectKingdom A" --exec "zqSelectKingdom D" --exec zqClientReadyToStartGame --exec "zqSelectKingdom A")

start host --host 127.0.0.1:0 --name Alpha \
    --exec "zqAddProfile alpha 0" --exec zqevMultiplayer --exec zqevLanGame --exec zqevNewServer \
    --exec 'zqevSessionLobbyServer den "" multiplayer_missions/four_kings:four_kings 2' \
    --exec "zqSelectKingdom A" --exec zqClientReadyToStartGame --await-players 2 --await-ready \
    --exec zqStartMultiplayerGame --exec "zqKingdomAI 1" --exec "zqKingdomAICameraMove 0" \
    "${host_play[@]}" --exec "zqSaveGame final"
await host "^listening on 127\.0\.0\.1:" "listening"
port=$(port_of host)

if [ "$mode" = requests ]; then
    # Each socket has at most one of them under way on the host and a handshake that is never done
    # is let go after the join window: 14 places are taken again and again, one stays for Beta.
    sockets=14
    connect_requests=$6
    [ -x "$connect_requests" ] || fail "no test-support program at \"$connect_requests\""
    mkdir -p "$work"
    "$connect_requests" "$port" "$sockets" 2000 600 >"$work/requests.out" 2>"$work/requests.err" &
    pid_requests=$!
    pids="$pids $!"
    names="$names requests"
    await requests "^requests under way from $sockets sockets$" "the requests under way"
fi

start client --join "127.0.0.1:$port" --name Beta \
    --exec "zqAddProfile beta 0" --exec zqevMultiplayer --exec zqevLanGame --await-players 2 \
    "${client_kingdom[@]}" --exec "zqKingdomAI 1" --exec "zqKingdomAICameraMove 0" \
    "${client_play[@]}" --exec "zqSaveGame final"

if [ "$mode" = termhost ]; then
    await host "^multiplayer: $held quanta played" "the host's $held quanta"
    # timeout hands the signal on to the program.
    kill -TERM "$pid_host"
    await client "^tarvane: --play failed$" "end of the game within 2 s of the signal" $(($(now_ms) + 2000))
    # Said once, with its cause; the closing line names the step.
    [ "$(grep -ac "the host ended the session" "$work/client.err")" = 1 ] && said client "^The multiplayer game stops: the host ended the session$" ||
        fail "the client's end was not said once with its cause: $(cat "$work/client.err")"
    wait "$pid_host"
    host_exit=$?
    [ "$host_exit" = 143 ] || fail "the host ended with $host_exit after SIGTERM, not 143"
    said host "^multiplayer: ended by SIGTERM: this peer left its session$" || fail "the host did not say that SIGTERM ended it"
    wait "$pid_client"
    no_errors host
    echo "the host left on SIGTERM (exit 143) and the client's game ended at once"
    exit 0
fi
if [ "$mode" = kill ] || [ "$mode" = killhost ]; then
    # The system says the killed host's port is closed; should that word not come, either ENet
    # finds the connection dead or the time-out for a missing step comes first: on a busy machine
    # the two race.
    lost_host="(the host at 127\.0\.0\.1:[0-9]+ is gone: its port is closed|the connection to the host is lost|no step for [0-9]+ ms)"
    lost_client="(its port is closed|the connection to the client is lost|no step for [0-9]+ ms)"
    if [ "$mode" = killhost ]; then
        await host "^multiplayer: $held quanta played" "the host's $held quanta"
        # The host dies at once, without a goodbye.
        kill_hard host
        wait "$pid_client"
        # One line with the cause, and the closing line naming the step only.
        said client "^The multiplayer game stops: $lost_host" || fail "the client did not report the lost host"
        said client "^tarvane: --play failed$" || fail "the client's game did not end"
        [ "$(grep -aEc "$lost_host" "$work/client.err")" = 1 ] || fail "the lost host was not said once: $(cat "$work/client.err")"
        echo "the client reported the lost host and its game ended"
        exit 0
    fi
    await client "^multiplayer: $held quanta played" "the client's $held quanta"
    # The client dies at once, without a goodbye to its host.
    kill_hard client
    wait "$pid_host"
    said host "left the session: $lost_client" || fail "the host did not report the lost client"
    said host "^multiplayer: $quanta quanta played" || fail "the host did not play on alone"
    echo "the host reported the lost client and played on: $(grep -a '^multiplayer:' "$work/host.out")"
    exit 0
fi

wait "$pid_client"
wait "$pid_host"
if [ "$mode" = requests ]; then
    kill -0 "$pid_requests" 2>/dev/null || fail "the requests stopped before the game's end"
    kill "$pid_requests"
fi
for side in host client; do
    said "$side" "The multiplayer game stops" && fail "$side: $(grep -ah 'The multiplayer game stops' "$work/$side.out" "$work/$side.err")"
    said "$side" "^multiplayer: $quanta quanta played" || fail "$side did not play $quanta quanta"
done
checks=$(sed -n 's/^multiplayer: [0-9]* quanta played, \([0-9]*\) world checks agreed$/\1/p' "$work/host.out")
[ "${checks:-0}" -ge $((quanta * 16 / 1000 - 1)) ] || fail "only ${checks:-0} world checks"
same_saves host client
no_errors host client
if [ "$mode" = heldkingdom ]; then
    # Told on its console, once for each ask the host took in its lobby; nothing else of it.
    told=$(grep -ac "^The kingdom A is taken$" "$work/client.out")
    [ "$told" -ge 1 ] && [ "$told" -le 2 ] || fail "the client was told $told times that A is taken"
    said host "(left the session|dropped client)" && fail "the host lost its client: $(grep -aE 'left the session|dropped client' "$work/host.out" "$work/host.err")"
    said client "turned away" && fail "the client took the answer for its end"
    echo "the client asked for the held kingdom A, was told so $told times, stayed and played"
fi
echo "both played $quanta quanta, $checks world checks agreed, the final saves are the same"
