/*
 * Walks the lists of tracked buildings, units and sewers and appends those that pass a geometric
 * test in two steps: a flat circle test, then a search for a point inside the area's box. The
 * class filter is a separate test that shares no state with the search. Both only read the
 * entities, and the pointers handed out carry no ownership.
 */
#include "Game/EntitySelect/EntitiesInArea.h"

#include <algorithm>
#include <cmath>

#include "Game/Buildings/BuildingObserver.h"
#include "Game/Buildings/Sewers.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntitySelect/GameEntitySelectionControl.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Units/UnitsObserver.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Volumes.h"
#include "engine/geometry/Box3.h"
#include "engine/ui/SceneControl.h"

namespace Game {

namespace {

bool AreaBoxHolds(const xGeometry::eBox3& box, const Vec3& p) {
    return p.x >= box.min.x && p.x <= box.max.x && p.y >= box.min.y && p.y <= box.max.y && p.z >= box.min.z && p.z <= box.max.z;
}

// The flat distance goes first so that distant entities cost no walk over boundary points. It is
// strict: an entity radius of 2 and an area radius of 10 reach 12, so 11.9 passes and 12 fails.
bool ReachesIntoArea(const xEntity::eEntity* entity, const Vec3& centre, float radius, const xGeometry::eBox3& box) {
    const Vec3& at = entity->Position();
    const float dx = centre.x - at.x;
    const float dy = centre.y - at.y;
    const float reach = entity->Radius() + radius;
    if (!(dx * dx + dy * dy < reach * reach)) return false;
    // One point is enough, so a wide building whose position lies outside the box can still be
    // found by a near corner.
    if (const xEntity::eVolumes* volumes = xEntity::Volumes(entity))
        for (const Vec3& point : volumes->GetBoundaryPoints())
            if (AreaBoxHolds(box, point)) return true;
    return AreaBoxHolds(box, at);
}

}  // namespace

void CollectEntitiesInArea(const Vec3& centre, float radius, std::vector<xEntity::eEntity*>& found) {
    if (!dynamic_cast<GameEntitySelectionControl*>(xSceneControl::Current())) return;
    const float r = std::fabs(radius);
    // This cube is what limits the search in height, since the circle test ignores z: a radius of
    // 12 at height 5 covers -7 to 17.
    const xGeometry::eBox3 box(centre - Vec3(r, r, r), centre + Vec3(r, r, r));
    const auto consider = [&](xEntity::eEntity* entity) {
        if (entity && ReachesIntoArea(entity, centre, radius, box)) found.push_back(entity);
    };
    if (const BuildingObserver* buildings = BuildingObserver::Get())
        for (xEntity::eEntity* building : buildings->GetBuildings()) consider(building);
    const Kingdoms* kingdoms = Kingdoms::Get();
    const UnitsObserver* units = UnitsObserver::Get();
    if (kingdoms && units)
        for (const auto& kingdom : *kingdoms)
            if (const Utility::EntitySmartVector* list = units->Units(kingdom->GetDescriptor()))
                for (xEntity::eEntity* unit : *list) consider(unit);
    for (xEntity::eEntity* sewer : Sewers::GetAll()) consider(sewer);
}

bool HasAnyEntityClass(const EntityClassFilter& classes, const xEntity::eEntity* entity) {
    if (classes.Empty() || !entity) return true;
    const EntityClasses* held = FindExtender<EntityClasses>(entity);
    if (!held) return true;
    return std::any_of(classes.begin(), classes.end(), [&](const eTag& tag) { return held->HasClass(tag); });
}

}  // namespace Game
