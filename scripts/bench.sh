#!/usr/bin/env bash
# Builds the benchmark program optimised (with the test fixtures some benchmarks use) and runs it;
# arguments go to Google Benchmark, e.g. scripts/bench.sh --benchmark_filter=BM_CollectAreaTargets
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVANE_BENCH=ON >/dev/null
cmake --build build/bench --target bench_tarvane
export TARVANE_PROFILE_DIR="${TARVANE_PROFILE_DIR:-$PWD/build/bench/profile}"
export TARVANE_SAMPLE_DATA="$PWD/data/sample"
exec build/bench/bench/bench_tarvane "$@"
