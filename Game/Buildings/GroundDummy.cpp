/*
 * Spawns an entity where another one stands, and makes the ground dummy from that by adding a copy
 * of the owner's zones and the ground shaper.
 */
#include "Game/Buildings/GroundDummy.h"

#include "Game/Buildings/BuildGround.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/Zones.h"

namespace Game {

xEntity::eEntity* SpawnOnPlaceOf(const xEntity::eEntity* owner, const xEntity::xRaw::eId& type) {
    if (!owner) return nullptr;
    return xEntity::eSpawn(type)
        .World(owner->World())
        .Position(owner->Position())
        .Direction(owner->Forward())
        .Manager(owner->Manager())
        .Entity();
}

xEntity::eEntity* SpawnGroundDummy(const xEntity::eEntity* owner) {
    xEntity::eEntity* dummy = SpawnOnPlaceOf(owner, xEntity::xRaw::eId(GROUND_DUMMY));
    // A null owner also ends here, so the owner is used below without a test.
    if (!dummy) return nullptr;
    if (const xEntity::eZones* zones = xEntity::Zones(owner)) {
        if (auto* copy = dynamic_cast<xEntity::eZones*>(dummy->ExtenderCreate("zones"))) {
            copy->CopyAreas(*zones, 1);
            copy->EnableObstacles(false);
        }
    }
    // This comes after the zones, so the copied areas are in place when the ground is shaped.
    dummy->ExtenderCreate(BuildGround::NAME);
    return dummy;
}

}  // namespace Game
