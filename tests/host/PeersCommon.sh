# Sourced by the multi-process network tests (TwoPeersTest.sh, ThreePeersTest.sh): host processes
# started as peers on 127.0.0.1, each with its own profile folder WORK/NAME and its standard output
# and error apart (WORK/NAME.out, WORK/NAME.err); waits on what a peer wrote, within a bound; the
# final saves of two peers compared. Expects tarvane, data and work to be set.
limit=${TWO_PEERS_LIMIT:-1500}  # seconds any process may take at most
names=""
pids=""
rm -rf "$work"
mkdir -p "$work"

fail() {
    echo "FAILED: $*"
    for name in $names; do
        echo "--- $name (last lines)"; grep -a -v "^GUI: " "$work/$name.out" | tail -n 25
        echo "--- $name, standard error (last lines)"; tail -n 25 "$work/$name.err"
    done
    kill -TERM $pids 2>/dev/null
    exit 1
}

# start NAME ARGUMENT...: the program in the background as the peer NAME; the pid of its timeout
# in pid_NAME, the program's own in WORK/NAME.pid. A command in the array `wrap` (e.g. env with
# variables) runs the program when the caller sets it; its standard output goes to `out` when the
# caller sets that (a pipe it reads itself), else to WORK/NAME.out.
start() {
    local name=$1
    shift
    mkdir -p "$work/$name"
    TARVANE_PROFILE_DIR=$work/$name timeout -s KILL "$limit" bash -c 'echo $$ >"$1"; shift; exec "$@"' bash "$work/$name.pid" \
        ${wrap[@]+"${wrap[@]}"} "$tarvane" --verbose --data "$data" "$@" >"${out:-$work/$name.out}" 2>"$work/$name.err" &
    eval "pid_$name=\$!"
    pids="$pids $!"
    names="$names $name"
}

# join_lobby NAME PLAYER PEERS ARGUMENT...: the peer NAME, with a profile of its own, joins the host
# listening on $port as PLAYER from its LAN lobby and waits there until PEERS players are in; then
# the ARGUMENTs.
join_lobby() {
    local name=$1 player=$2 peers=$3
    shift 3
    start "$name" --join "127.0.0.1:$port" --name "$player" \
        --exec "zqAddProfile $name 0" --exec zqevMultiplayer --exec zqevLanGame --await-players "$peers" "$@"
}

# relay RELAY HOST_PORT SEED: the lossy link (tests/support/LossyRelay.cpp, the program RELAY)
# starts as the process "relay" between the host on HOST_PORT and the joiners started after it, for
# no longer than the test's limit, its datagrams' fates drawn from SEED; from then on `port` names
# the relay, so join_lobby joins through it.
relay() {
    local program=$1 to=$2 seed=$3
    "$program" "$to" "$seed" "$limit" >"$work/relay.out" 2>"$work/relay.err" &
    pid_relay=$!
    pids="$pids $!"
    await relay "^relaying on 127\.0\.0\.1:[0-9]+$" "the relay's port"
    port=$(sed -n 's/^relaying on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$work/relay.out")
}

# faketime_wrap LIBFAKETIME: the peers started next (until the caller empties `wrap`) run with
# libfaketime preloaded, their clocks at the rate WORK/rate names (read at most a second old; "+0 x1"
# at first), so a rate written later changes their pace from then on without a jump.
faketime_wrap() {
    local libfaketime=$1
    [ -f "$libfaketime" ] || { echo "libfaketime is not installed (scripts/install-deps.sh installs it)"; exit 1; }
    echo "+0 x1" >"$work/rate"
    # libfaketime goes before the sanitizer's runtime in the preloaded libraries, which the
    # sanitizer refuses unless told otherwise.
    wrap=(env "LD_PRELOAD=$libfaketime" "FAKETIME_TIMESTAMP_FILE=$work/rate" FAKETIME_CACHE_DURATION=1 FAKETIME_XRESET=1
        "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0")
}

# The actions that hold a peer (hold): listings of the console's commands, more than a pipe holds.
holding=(--list --list --list --list --list --list --list --list --list --list)

# hold NAME FUNCTION ARGUMENT...: FUNCTION (start, join_lobby) starts the peer NAME with the
# ARGUMENTs, its standard output into a pipe this test reads into WORK/NAME.out up to the first
# listing of the `holding` actions among them; the listings after it are more than a pipe holds, so
# the peer waits in its write there, whatever its speed, runs no frame and looks at no connection
# until let_go NAME reads the rest.
hold() {
    local name=$1 pipe=$work/$1.pipe fd line
    shift
    mkfifo "$pipe"
    out=$pipe "$@"
    exec {fd}<"$pipe"
    eval "held_$name=$fd"
    : >"$work/$name.out"
    while IFS= read -r line <&"$fd"; do
        printf '%s\n' "$line" >>"$work/$name.out"
        [[ $line == "console commands: "* ]] && return 0
    done
    fail "$name ended before it was held"
}

# let_go NAME: the held peer goes on, its output read on into WORK/NAME.out.
let_go() {
    local fd
    eval "fd=\$held_$1"
    cat <&"$fd" >>"$work/$1.out" &
}

# said NAME REGEX: the peer wrote a line matching (either stream).
said() { grep -aEq "$2" "$work/$1.out" "$work/$1.err"; }

# Milliseconds of the wall clock.
now_ms() { local t=$EPOCHREALTIME; t=${t//[.,]/}; echo $((10#$t / 1000)); }

# await NAME REGEX WHAT [BY]: waits until the peer wrote the line; fails (naming WHAT) when the
# process ended first or the bound passed (BY, a time of now_ms; by default the test's limit from
# now). A condition, never a fixed time: the game's speed varies. It looks every `poll` seconds
# (0.05 unless the caller sets it), sooner where the next step must come close behind the line.
await() {
    local pid
    eval "pid=\$pid_$1"
    local end=${4:-$(($(now_ms) + limit * 1000))}
    until said "$1" "$2"; do
        kill -0 "$pid" 2>/dev/null || { said "$1" "$2" && return 0; fail "$1 ended before $3"; }
        [ "$(now_ms)" -lt "$end" ] || { said "$1" "$2" && return 0; fail "$1: no $3 in time"; }
        sleep "${poll:-0.05}"
    done
}

# kill_hard NAME: the peer's program ends at once, without a goodbye: SIGKILL to the program
# itself (timeout would hand a SIGTERM on, and on SIGTERM the program leaves its session cleanly).
kill_hard() { kill -KILL "$(cat "$work/$1.pid")"; }

# The port the peer NAME hosts on.
port_of() { sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$work/$1.out"; }

# no_errors NAME...: neither peer wrote to its standard error.
no_errors() {
    for name in "$@"; do
        [ -s "$work/$name.err" ] && fail "$name wrote to its standard error: $(head -n 5 "$work/$name.err")"
    done
    return 0
}

# The saves without each peer's own view of the world: its camera, which player it plays, its music.
shared() {
    awk 'BEGIN { skip = 0 }
         skip == 0 && /^\{(camera_serializer|musicstorer)([ }]|$)/ { skip = 1; depth = 0 }
         skip == 1 { n = gsub(/\{/, "{"); m = gsub(/\}/, "}"); depth += n - m; if (depth <= 0) { skip = 0; depth = 0 }; next }
         /^[ \t]*\{currentplayer -?[0-9]+\}$/ { next }
         { print }' "$1"
}

# same_saves A B: the final saves of the two peers hold the same world.
same_saves() {
    for file in map mission state; do
        local a b
        a=$(find "$work/$1" -path "*saves*" -name "$file.sav" | head -n 1)
        b=$(find "$work/$2" -path "*saves*" -name "$file.sav" | head -n 1)
        [ -n "$a" ] && [ -n "$b" ] || fail "no final save ($file.sav)"
        diff <(shared "$a") <(shared "$b") >"$work/$file.diff" || fail "the final saves differ in $file.sav: $(head -n 20 "$work/$file.diff")"
    done
}
