#!/usr/bin/env bash
# Installs what is needed, builds the host in release and runs its main job on the sample data.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVANE_TESTS=OFF >/dev/null
cmake --build build/release --target tarvane
export TARVANE_PROFILE_DIR="${TARVANE_PROFILE_DIR:-$PWD/build/profile}"
exec build/release/host/tarvane --data data/sample "$@"
