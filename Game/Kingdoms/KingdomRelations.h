#pragma once
// The relations between the mission's kingdoms live with the diplomacy, above the kingdoms. The
// kingdoms keep them in step as kingdoms are added and removed, and look a relation up, through
// these operations, which the diplomacy installs at its registration. Before that no scene holds a
// diplomacy: a kingdom joins no relations and no two kingdoms stand in one.
#include "Game/Kingdoms/KingdomDescriptor.h"

namespace Game {

struct KingdomRelations {
    // Throws when the scene's relations cannot take the kingdom (a name held, one too many).
    void (*checkCanAdd)(const KingdomDescriptor& kingdom) = nullptr;
    void (*add)(const KingdomDescriptor& kingdom) = nullptr;
    void (*remove)(const KingdomDescriptor& kingdom) = nullptr;
    // The relation of a to b (0 neutral, 1 enemy, 2 ally, 3 same) into `relation`; false when
    // the scene's relations do not hold both kingdoms.
    bool (*relation)(const KingdomDescriptor& a, const KingdomDescriptor& b, int& relation) = nullptr;
};

// Replaces the operations installed before.
void SetKingdomRelations(const KingdomRelations& relations);
const KingdomRelations& GetKingdomRelations();

}  // namespace Game
