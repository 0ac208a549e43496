/*
 * Holds what the placement conditions share: the registry they are listed in, the two tunables and
 * the writer of failure reasons. Each read of a tunable goes through its registration by name and
 * default.
 */
#include "Game/Buildings/BuildingCondition.h"

#include "Game/EntityExtenders/EntityToString.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/SetRegistry.h"

namespace Game {

BuildingCondition::Entry::eDef& BuildingCondition::Registry() { return Entry::eDef::Get(); }

float BuildingCondition::BuildingsDistance() { return xSet::RegisterFloat("zqBuildingsDistance", 1.5f); }

bool BuildingCondition::ShowFailReason() { return xSet::RegisterBool("zqShowBuildingConditionFailReason", false); }

void BuildingCondition::RegisterTunables() {
    // Name and default repeat those in BuildingsDistance and ShowFailReason, so change both places
    // together.
    RefuseChangesInMultiplayer(xSet::RegisterFloat("zqBuildingsDistance", 1.5f));
    // Only what the console shows: free in a multiplayer game.
    LocalTunable(xSet::RegisterBool("zqShowBuildingConditionFailReason", false));
}

// Both paths give false, so a condition can return this call directly whether or not reasons are
// shown.
bool BuildingCondition::Fail(const char* name, const xEntity::eEntity* culprit) {
    if (!ShowFailReason()) return false;
    xConsole::eWriter writer(xConsole::MODE_ERROR);
    writer << "Condition " << name << " failed";
    if (culprit) writer << ". " << Utility::EntityToString(culprit);
    writer << xConsole::endl;
    return false;
}

}  // namespace Game
