#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer + UBSan) and runs each for SECONDS
# (default 60), seeded from the sample data.
# Usage: scripts/fuzz.sh [-j JOBS] [SECONDS] [TARGET...]
# JOBS targets run at once (default 1: one after another, the output on the terminal); with more,
# each target's output goes to build/fuzz/findings/<target>/fuzz.log and a line says how it ended.
# The build uses CMAKE_BUILD_PARALLEL_LEVEL when set. Findings land in build/fuzz/findings/<target>/;
# once a finding is fixed, copy the input into tests/fuzz/<target>/ so that the test suite replays
# it from then on. The exit code is 1 when a target found something.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=1
if [ "${1:-}" = "-j" ]; then jobs="$2"; shift 2; fi
case "$jobs" in ''|*[!0-9]*|0) echo "fuzz.sh: -j wants a number of targets to run at once" >&2; exit 2 ;; esac
seconds="${1:-60}"; shift || true
bash scripts/install-deps.sh
dpkg-query -W -f='${Status}' clang libclang-rt-14-dev 2>/dev/null | grep -q "install ok installed" ||
  { export DEBIAN_FRONTEND=noninteractive; apt-get update -qq; apt-get install -y -qq clang libclang-rt-14-dev; }
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVANE_FUZZ=ON \
  -DTARVANE_SANITIZE=ON -DTARVANE_TESTS=OFF >/dev/null
cmake --build build/fuzz
export TARVANE_SAMPLE_DATA="$PWD/data/sample"

# One target: its own profile folder (targets running at once must not share one) and findings.
run_target() {
  local name="$1"; shift
  local work="build/fuzz/findings/$name"; mkdir -p "$work/corpus"
  # The seed folders are read, never written: new inputs go to the target's own corpus folder.
  TARVANE_PROFILE_DIR="$PWD/build/fuzz/profile/$name" \
    "build/fuzz/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
    -artifact_prefix="$work/" "$work/corpus" "$@"
}

start=$SECONDS
status=0
running=0
declare -A names=()
finish_one() {
  local pid
  wait -n -p pid && code=0 || code=$?
  local name="${names[$pid]}"
  unset "names[$pid]"
  running=$((running - 1))
  if [ "$code" -eq 0 ]; then
    echo "== fuzz_$name: clean ($(grep -o 'Done [0-9]* runs' "build/fuzz/findings/$name/fuzz.log" | tail -n 1 || true))"
  else
    status=1
    echo "== fuzz_$name: FOUND something (exit $code), see build/fuzz/findings/$name/fuzz.log and the crash- file there"
  fi
}
while read -r name seeds; do
  [ -n "$name" ] || continue
  if [ "$#" -gt 0 ] && [[ ! " $* " =~ " $name " ]]; then continue; fi
  # shellcheck disable=SC2086 # the seed folders are separate words
  if [ "$jobs" -eq 1 ]; then
    echo "== fuzz_$name for ${seconds} s${seeds:+, seeded from $seeds}"
    run_target "$name" $seeds || status=1
    continue
  fi
  while [ "$running" -ge "$jobs" ]; do finish_one; done
  mkdir -p "build/fuzz/findings/$name"
  run_target "$name" $seeds >"build/fuzz/findings/$name/fuzz.log" 2>&1 &
  names[$!]="$name"
  running=$((running + 1))
done < build/fuzz/fuzz-targets.txt
while [ "$running" -gt 0 ]; do finish_one; done
echo "== fuzzing took $((SECONDS - start)) s with $jobs at once"
exit $status
