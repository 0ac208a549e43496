#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer + UBSan) and runs each for SECONDS
# (default 60), seeded from the sample data. Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
# Findings land in build/fuzz/findings/<target>/; once a finding is fixed, copy the input into
# tests/fuzz/<target>/ so that the test suite replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"; shift || true
bash scripts/install-deps.sh
dpkg-query -W -f='${Status}' clang libclang-rt-14-dev 2>/dev/null | grep -q "install ok installed" ||
  { export DEBIAN_FRONTEND=noninteractive; apt-get update -qq; apt-get install -y -qq clang libclang-rt-14-dev; }
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVANE_FUZZ=ON \
  -DTARVANE_SANITIZE=ON -DTARVANE_TESTS=OFF >/dev/null
cmake --build build/fuzz
export TARVANE_PROFILE_DIR="$PWD/build/fuzz/profile"
export TARVANE_SAMPLE_DATA="$PWD/data/sample"
status=0
while read -r name seeds; do
  [ -n "$name" ] || continue
  if [ "$#" -gt 0 ] && [[ ! " $* " =~ " $name " ]]; then continue; fi
  work="build/fuzz/findings/$name"; mkdir -p "$work/corpus"
  echo "== fuzz_$name for ${seconds} s${seeds:+, seeded from $seeds}"
  # The seed folders are read, never written: new inputs go to the target's own corpus folder.
  if ! "build/fuzz/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
       -artifact_prefix="$work/" "$work/corpus" $seeds; then
    status=1
  fi
done < build/fuzz/fuzz-targets.txt
exit $status
