/*
 * Holds one set of death queries for the whole program, built on first use with null functions
 * until an install.
 */
#include "Game/Flags/PrizeDeathQueries.h"

namespace Game::Flags {

namespace {
PrizeDeathQueries& PrizeDeathQueriesSlot() {
    static PrizeDeathQueries queries;
    return queries;
}
}  // namespace

void InstallPrizeDeathQueries(const PrizeDeathQueries& queries) { PrizeDeathQueriesSlot() = queries; }

const PrizeDeathQueries& InstalledPrizeDeathQueries() { return PrizeDeathQueriesSlot(); }

}  // namespace Game::Flags
