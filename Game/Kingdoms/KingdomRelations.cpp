/*
 * Keeps one process-wide set of diplomacy operations; the pointers start null, so Kingdoms tests
 * each before calling it.
 */
#include "Game/Kingdoms/KingdomRelations.h"

namespace Game {

namespace {

KingdomRelations& InstalledRelations() {
    static KingdomRelations relations;
    return relations;
}

}  // namespace

void SetKingdomRelations(const KingdomRelations& relations) { InstalledRelations() = relations; }

const KingdomRelations& GetKingdomRelations() { return InstalledRelations(); }

}  // namespace Game
