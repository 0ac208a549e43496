#pragma once
// A building bought from a guild joins it: the new building's extender links the guild, and the
// guild's extender lists the new building among its members. When either entity has no building
// extender the console reports "Can't add building in guild. Building extender not found " and
// nothing changes.
namespace xEntity {
class eEntity;
}

namespace Game {

void AddBuildingToGuild(xEntity::eEntity* building, xEntity::eEntity* guild);

}  // namespace Game
