/*
 * Checks that both entities carry a building extender before SetOwnerGuild links them, so a failed
 * check leaves the pair as it was.
 */
#include "Game/Buildings/AddBuildingToGuild.h"

#include "Game/Buildings/Building.h"
#include "engine/core/ConsoleWriter.h"

namespace Game {

void AddBuildingToGuild(xEntity::eEntity* building, xEntity::eEntity* guild) {
    if (!Building::FromEntity(building) || !Building::FromEntity(guild)) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "Can't add building in guild. Building extender not found " << xConsole::endl;
        return;
    }
    Building::SetOwnerGuild(building, guild);
}

}  // namespace Game
