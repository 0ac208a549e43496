/*
 * Fells the trees around a new building within the call that announces its ground, so no work is
 * left for later quanta or a saved game.
 */
#include "Game/Buildings/SpawnEffects/BuildingSpawnEffect_WoodCutter.h"

#include "Game/Buildings/Upgrades.h"
#include "Game/EntityExtenders/Tree.h"
#include "engine/entity/Entity.h"
#include "engine/geometry/BoundingObject.h"

namespace Game {

void BuildingSpawnEffect_WoodCutter::OnGroundPrepared(xEntity::eEntity* entity) {
    const xGeometry::eBoundingObject* area = FindBuildArea(entity, 66, 73);
    if (!area) return;
    // Half extents of 4 by 6 are searched as 6 by 9.
    const std::unique_ptr<xGeometry::eBoundingObject> around = Enlarged(*area, AREA_SCALE);
    for (xEntity::eEntity* found : QueryEntitiesInBox(*around))
        if (Nature::Tree* tree = xEntity::Extender<Nature::Tree>(found)) tree->FallDown();
}

}  // namespace Game
