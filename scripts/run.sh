#!/usr/bin/env bash
# Installs what is needed, builds the host in release and runs its main job on the sample data.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVANE_TESTS=OFF >/dev/null
cmake --build build/release --target tarvane
export TARVANE_PROFILE_DIR="${TARVANE_PROFILE_DIR:-$PWD/build/profile}"
# Without arguments the main job runs the sample start-up console script and lists what the
# registries hold, then loads the sample level and runs 100 quanta; any arguments go to the host
# instead (tarvane --help).
if [ "$#" -eq 0 ]; then set -- --script startup --list --level single_missions/sample --quanta 100; fi
exec build/release/host/tarvane --data data/sample "$@"
