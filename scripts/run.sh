#!/usr/bin/env bash
# Installs what is needed, builds the host in release and runs its main job on the sample data.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVANE_TESTS=OFF >/dev/null
cmake --build build/release --target tarvane
export TARVANE_PROFILE_DIR="${TARVANE_PROFILE_DIR:-$PWD/build/profile}"
# Without arguments the main job plays the sample town as a player starts it, with the kingdom AI
# playing the player's kingdom on the mission's own gold, as a match: until the mission's result
# (red holds its castle and clears the lair, or blue's warhounds burn the castle) or 30 game
# minutes: a line a minute, the result, then a table per kingdom. Any arguments go to the host
# instead (tarvane --help): "--list" prints what the registries hold, "--verbose" everything the
# game writes.
if [ "$#" -eq 0 ]; then
  set -- --level single_missions/town --quanta 1 --exec "zqKingdomAI 1" --minutes 30
fi
exec build/release/host/tarvane --data data/sample "$@"
