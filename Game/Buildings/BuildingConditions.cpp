/*
 * Decides whether a building may stand where its pattern is, mostly by intersecting the pattern's
 * build area with zones, units and other buildings, and otherwise by price, fog or position. The
 * conditions keep no state of their own between calls; they read the observer, zones, fog or
 * treasury afresh each time. A missing observer, zone list or fog lets the pattern pass, while a
 * missing treasury fails the price test. RegisterBuildingConditions fixes the order in which
 * BuildingConstructor creates and asks them.
 */
#include "Game/Buildings/BuildingConditions.h"

#include <string>

#include "Game/Buildings/BuildArea.h"
#include "Game/Buildings/BuildingConstructor.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/Buildings/ProhibitedBuildingsZones.h"
#include "Game/Buildings/Sewers.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Flags.h"
#include "engine/geometry/BoundingObject.h"
#include "engine/geometry/Intersecting.h"
#include "engine/scene/Fog.h"
#include "engine/scene/MissionZones.h"
#include "engine/scene/Spatial.h"

namespace Game {

namespace {

// The pattern's build area with both extents scaled.
xGeometry::eBoundingObb2 ScaledBuildArea(const xEntity::eEntity* pattern, float factor) {
    // Only the extents of this local area grow: with a factor of 1.5, extents of 4 by 2 become 6
    // by 3.
    xGeometry::eObb2 area = GetBuildArea(pattern);
    area.extent = area.extent * factor;
    return xGeometry::eBoundingObb2(area);
}

// The first entity of the list, other than the pattern, whose build area meets the area.
const xEntity::eEntity* FirstBuildAreaMet(const Guild::UnitsList& entities, const xEntity::eEntity* pattern,
                                          const xGeometry::eObb2& area) {
    // The pattern is skipped because its own area would meet itself. The other areas are taken
    // unscaled, so the distance factor counts once, on the pattern's side.
    for (const xEntity::eEntity* entity : entities)
        if (entity && entity != pattern && xGeometry::Intersecting(area, GetBuildArea(entity))) return entity;
    return nullptr;
}

// The text after the last "@" of an id that holds one.
bool SpecialZoneScope(const std::string& id, std::string& scope) {
    // For "north@gate@mill" the scope is "mill". Without an "@" the caller's scope is left as it
    // was.
    const std::size_t at = id.rfind('@');
    if (at == std::string::npos) return false;
    scope = id.substr(at + 1);
    return true;
}

}  // namespace

bool BuildingCondition_AllowedZone::Check(xEntity::eEntity* pattern, const KingdomDescriptor&, int) {
    const ProhibitedBuildingsZones* zones = ProhibitedBuildingsZones::Get();
    if (!zones) return true;
    const xGeometry::eBoundingObb2 area(GetBuildArea(pattern));
    for (const xHelper::eZone* zone : zones->Zones())
        if (zone && zone->Area() && xGeometry::Intersecting(area, *zone->Area())) return Fail(NAME);
    return true;
}

bool BuildingCondition_FreeFromUnits::Check(xEntity::eEntity* pattern, const KingdomDescriptor& kingdom, int) {
    const xGeometry::eBoundingObb2 area(GetBuildArea(pattern));
    for (const xEntity::eEntity* entity : xSpatial::_IntersectMain(area, 1)) {
        // Anything that is not a unit is passed over, so buildings in the way are left to the
        // conditions that follow.
        if (entity == pattern || !EntityClasses::IsUnit(entity)) continue;
        if (KingdomTagOf(entity) != kingdom.GetName()) return Fail(NAME, entity);
    }
    return true;
}

bool BuildingCondition_FreeFromOtherBuilding::Check(xEntity::eEntity* pattern, const KingdomDescriptor&, int) {
    const BuildingObserver* observer = BuildingObserver::Get();
    if (!observer) return true;
    const xGeometry::eBoundingObb2 area = ScaledBuildArea(pattern, BuildingsDistance());
    if (const xEntity::eEntity* other = FirstBuildAreaMet(observer->GetBuildings(), pattern, area.Shape()))
        return Fail(REPORTED_NAME, other);
    return true;
}

bool BuildingCondition_FreeFromSewers::Check(xEntity::eEntity* pattern, const KingdomDescriptor&, int) {
    const xGeometry::eBoundingObb2 area = ScaledBuildArea(pattern, BuildingsDistance());
    if (const xEntity::eEntity* sewers = FirstBuildAreaMet(Sewers::GetAll(), pattern, area.Shape())) return Fail(NAME, sewers);
    return true;
}

bool BuildingCondition_EnoughtMoney::Check(xEntity::eEntity*, const KingdomDescriptor& kingdom, int flags) {
    if (flags & FLAG_PLACED_BY_GAME) return true;
    const Kingdoms* kingdoms = Kingdoms::Get();
    const Kingdom* treasury = kingdoms ? kingdoms->FindKingdom(kingdom) : nullptr;
    const BuildingConstructor* constructor = BuildingConstructor::Get();
    const TreasureKeeper price = constructor ? constructor->GetCost() : TreasureKeeper();
    // No Kingdoms object or no such kingdom leaves the treasury null, which counts as unable to
    // pay. The price is the constructor's and is not looked up from the pattern, so it must be set
    // before the check.
    if (treasury && treasury->CanPay(price)) return true;
    return Fail(NAME);
}

bool BuildingCondition_FogOfWar::Check(xEntity::eEntity* pattern, const KingdomDescriptor&, int flags) {
    if (flags & FLAG_PLACED_BY_GAME) return true;
    const xScene::xFog::eFog* fog = xScene::xFog::eFog::Get();
    // Only the position is tested, so a building whose edge reaches into the fog still passes.
    if (fog && pattern && fog->IsPointFogged(pattern->Position())) return Fail(NAME);
    return true;
}

int BuildingCondition_CheckSpecialZone::NeedSpecialZoneFlag() { return xEntity::xFlags::Register(FLAG, 8, nullptr); }

bool BuildingCondition_CheckSpecialZone::Check(xEntity::eEntity* pattern, const KingdomDescriptor&, int) {
    const xHelper::eMissionZones* zones = xHelper::eMissionZones::Get();
    // Without mission zones even a flagged building passes.
    if (!zones || !pattern) return true;
    std::string scope;
    if (xEntity::xFlags::Get(pattern, NeedSpecialZoneFlag()) != 0) {
        const EntityClasses* classes = xEntity::Extender<EntityClasses>(pattern);
        for (const xHelper::eZone* zone : zones->Zones()) {
            if (!zone || !zone->Area() || !SpecialZoneScope(zone->Id().str(), scope)) continue;
            // A zone "a@mill" accepts a pattern named "mill" or one with the class tag "mill". A
            // pattern without the EntityClasses extender is accepted by any zone with an "@";
            // testing for that first also keeps HasClass off a null pointer.
            const bool made = scope == xEntity::Name(pattern) || !classes || classes->HasClass(eTag(scope));
            // Here the position alone must lie in the zone, while the unflagged case below tests
            // the whole build area.
            if (made && xGeometry::Intersecting(pattern->Position(), *zone->Area())) return true;
        }
        // The player sees no reason: the building simply belongs elsewhere.
        return false;
    }
    // An unflagged building fails on meeting any zone with an "@", whatever the scope says.
    const xGeometry::eBoundingObb2 area(GetBuildArea(pattern));
    for (const xHelper::eZone* zone : zones->Zones())
        if (zone && zone->Area() && SpecialZoneScope(zone->Id().str(), scope) && xGeometry::Intersecting(area, *zone->Area()))
            return Fail(NAME);
    return true;
}

// The order decides which reason is reported, since testing stops at the first failure: a pattern
// that meets a foreign unit and also costs too much fails as FreeFromUnits. This must run before
// BuildingConstructor::Init, which creates its conditions from the registry as it then stands.
void RegisterBuildingConditions() {
    BuildingCondition::Register(BuildingConditionRecord<BuildingCondition_AllowedZone>());
    BuildingCondition::Register(BuildingConditionRecord<BuildingCondition_FreeFromUnits>());
    BuildingCondition::Register(BuildingConditionRecord<BuildingCondition_FreeFromOtherBuilding>());
    BuildingCondition::Register(BuildingConditionRecord<BuildingCondition_FreeFromSewers>());
    BuildingCondition::Register(BuildingConditionRecord<BuildingCondition_FreeFromBigObjects>());
    BuildingCondition::Register(BuildingConditionRecord<BuildingCondition_EnoughtMoney>());
    BuildingCondition::Register(BuildingConditionRecord<BuildingCondition_FogOfWar>());
    BuildingCondition::Register(BuildingConditionRecord<BuildingCondition_CheckSpecialZone>());
    BuildingCondition::RegisterTunables();
    // Called for the registration alone; the number is dropped.
    BuildingCondition_CheckSpecialZone::NeedSpecialZoneFlag();
}

}  // namespace Game
