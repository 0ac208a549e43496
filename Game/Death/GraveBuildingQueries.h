#pragma once
// What the graves ask of the buildings: the scene's buildings, among which a resurrection looks
// for a guild of the dead unit's kingdom that recruits its type
// (GraveManager::FindResurrectionBuilding), and the door of a building's current structure, where
// a unit raised at a grave's building comes out (GraveExtender). The buildings own both and install
// the answers when they register; until then there are no buildings and no doors.
namespace xBone {
class eBone;
}
namespace xEntity {
class eEntity;
}
namespace Utility {
class EntitySmartVector;
}

namespace Game {

struct GraveBuildingQueries {
    // The scene's buildings in arrival order (entries may be null); null without a scene.
    const Utility::EntitySmartVector* (*buildings)() = nullptr;
    // The door bone of the building's current structure; null for no building or no door.
    const xBone::eBone* (*door)(const xEntity::eEntity* building) = nullptr;
};

void InstallGraveBuildingQueries(const GraveBuildingQueries& queries);
const GraveBuildingQueries& InstalledGraveBuildingQueries();

}  // namespace Game
