/*
 * Keeps one process-wide set of function pointers in a function-local static, built on first use;
 * each install replaces the whole set, not single entries.
 */
#include "Game/Death/GraveBuildingQueries.h"

namespace Game {

namespace {
GraveBuildingQueries& GraveBuildingQueriesSlot() {
    static GraveBuildingQueries queries;
    return queries;
}
}  // namespace

void InstallGraveBuildingQueries(const GraveBuildingQueries& queries) { GraveBuildingQueriesSlot() = queries; }

const GraveBuildingQueries& InstalledGraveBuildingQueries() { return GraveBuildingQueriesSlot(); }

}  // namespace Game
