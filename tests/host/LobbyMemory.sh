#!/usr/bin/env bash
# The memory of a host left waiting in its lobby (a measurement, not part of CTest: it takes as
# long as it measures). The host opens a session of "four_kings" for two on 127.0.0.1 and waits;
# its resident memory is read from /proc every 10 s; with "idle" a helper holds 15 connections to
# it that never join (test_engine_net's NetworkIdleConnections); at the end a player joins, and the
# host's wait is met.
#
#   LobbyMemory.sh TARVANE TEST_ENGINE_NET DATA WORK SECONDS none|idle
#
# The host gives up a wait after two minutes without progress; a lobby measured longer runs under
# faketime at a tenth of the real rate (FAKETIME_RATE), so its wait and time-outs see a tenth of the
# time while its frames run as fast as ever. Prints the resident memory at the start of the lobby,
# at the end and its highest, and what the host said.
set -u
tarvane=$1 tests=$2 data=$3 work=$4 seconds=$5 mode=$6
rate=${FAKETIME_RATE:-0.1}
rm -rf "$work"
mkdir -p "$work/host" "$work/client"
host_log=$work/host.out

wrap=()
if [ "$seconds" -gt 100 ]; then
    command -v faketime >/dev/null || { echo "faketime is needed for a lobby longer than 100 s"; exit 1; }
    wrap=(faketime -f "+0 x$rate")
fi
TARVANE_PROFILE_DIR=$work/host "${wrap[@]}" "$tarvane" --data "$data" --host 127.0.0.1:0 --name Alpha \
    --exec "zqAddProfile alpha 0" --exec zqevMultiplayer --exec zqevLanGame --exec zqevNewServer \
    --exec 'zqevSessionLobbyServer den "" multiplayer_missions/four_kings:four_kings 2' \
    --await-players 2 >"$host_log" 2>"$work/host.err" &
host_pid=$!
port=
for _ in $(seq 1 600); do
    port=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$host_log")
    [ -n "$port" ] && break
    sleep 0.1
done
[ -n "$port" ] || { echo "the host did not listen"; exit 1; }
# The process to read: faketime runs the host as its child.
pid=$host_pid
[ ${#wrap[@]} -gt 0 ] && pid=$(pgrep -P "$host_pid" -n)
rss() { awk '/^VmRSS/ { print $2 }' "/proc/$pid/status" 2>/dev/null; }
sleep 5
start=$(rss)
if [ "$mode" = idle ]; then
    TARVANE_IDLE_PORT=$port TARVANE_IDLE_SECONDS=$((seconds - 5)) "$tests" \
        --gtest_filter=NetworkIdleConnections.* >"$work/idle.out" 2>&1 &
    idle_pid=$!
fi
highest=$start
samples=$work/rss.txt
echo "0 $start" >"$samples"
elapsed=5
while [ "$elapsed" -lt "$seconds" ]; do
    sleep 10
    elapsed=$((elapsed + 10))
    now=$(rss)
    [ -n "$now" ] || { echo "the host ended early"; cat "$work/host.err"; exit 1; }
    echo "$elapsed $now" >>"$samples"
    [ "$now" -gt "$highest" ] && highest=$now
done
[ "$mode" = idle ] && wait "$idle_pid"
end=$(rss)
# The player: once it is in, the host's wait is met and the host, its actions done, ends (exit 0).
TARVANE_PROFILE_DIR=$work/client timeout -s KILL 120 "$tarvane" --data "$data" --join "127.0.0.1:$port" --name Beta \
    --exec "zqAddProfile beta 0" --exec zqevMultiplayer --exec zqevLanGame --await-players 2 >"$work/client.out" 2>&1 &
client_pid=$!
wait "$host_pid"
host=$?
kill -TERM "$client_pid" 2>/dev/null; wait "$client_pid" 2>/dev/null
echo "lobby $seconds s ($mode): RSS at the start ${start} kB, at the end ${end} kB, highest ${highest} kB"
echo "growth $(( (end - start) / 1024 )) MB; a player joined at the end: $([ "$host" = 0 ] && echo yes || echo "no (host exit $host)")"
[ "$mode" = idle ] && grep -a "idle connections" "$work/idle.out"
echo "host's stderr: $(grep -c . "$work/host.err") lines, $(grep -c 'no join within' "$work/host.err") of them idle connections dropped"
