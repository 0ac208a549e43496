/*
 * Keeps one table of role-playing callbacks in a function-local static; installing replaces the
 * whole table, so entries left null become null again.
 */
#include "Game/Units/RolePlayingQueries.h"

namespace Game {

namespace {

RolePlayingQueries& RolePlayingQueriesSlot() {
    static RolePlayingQueries queries;
    return queries;
}

}  // namespace

void InstallRolePlayingQueries(const RolePlayingQueries& queries) { RolePlayingQueriesSlot() = queries; }

const RolePlayingQueries& InstalledRolePlayingQueries() { return RolePlayingQueriesSlot(); }

}  // namespace Game
