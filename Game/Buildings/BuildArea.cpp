/*
 * Works out the ground box of an entity from its zones, through one shared lookup of the zone.
 * FindBuildAreaZone accepts an oriented box and nothing else; GetBuildArea asks the pattern's
 * storage first, then the zone, and falls back to a default box.
 */
#include "Game/Buildings/BuildArea.h"

#include "Game/Buildings/BuildAreaStorage.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Tag.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Zones.h"
#include "engine/geometry/BoundingObject.h"

namespace Game {

namespace {
constexpr const char* BUILD_AREA_CONDITION_SOURCE = "Buildings\\BuildingCondition";
// These two numbers are plain message text that tells the two failures apart; they do not follow
// this source.
constexpr int BUILD_AREA_NO_ZONES_LINE = 66;
constexpr int BUILD_AREA_NO_ZONE_LINE = 77;

const xGeometry::eBoundingObject* BuildAreaOf(const xEntity::eZones& zones) { return zones.GetArea(eTag("build_area")); }

void ReportNoBuildArea(const xEntity::eEntity* entity, int line) {
    xConsole::eWriter(xConsole::MODE_ERROR) << "Can't find build area zone in building " << xEntity::Name(entity) << " "
                                            << BUILD_AREA_CONDITION_SOURCE << " line " << line << xConsole::endl;
}
}  // namespace

std::optional<xGeometry::eObb2> FindBuildAreaZone(const xEntity::eEntity* entity) {
    const xEntity::eZones* zones = xEntity::Zones(entity);
    // The cast gives null for a missing zone as well as for another shape, so one test covers
    // both.
    const auto* box = zones ? dynamic_cast<const xGeometry::eBoundingObb2*>(BuildAreaOf(*zones)) : nullptr;
    if (!box) return std::nullopt;
    return box->Shape();
}

xGeometry::eObb2 GetBuildArea(const xEntity::eEntity* entity) {
    if (!entity) return {};
    // Must come before the zone lookup: a pattern has no zones and would be reported as an error.
    if (BuildAreaStorage* storage = BuildAreaStorage::FromEntity(entity)) return storage->GetArea();
    const xEntity::eZones* zones = xEntity::Zones(entity);
    if (!zones) {
        ReportNoBuildArea(entity, BUILD_AREA_NO_ZONES_LINE);
        return {};
    }
    const xGeometry::eBoundingObject* area = BuildAreaOf(*zones);
    if (!area) {
        ReportNoBuildArea(entity, BUILD_AREA_NO_ZONE_LINE);
        return {};
    }
    if (const auto* box = dynamic_cast<const xGeometry::eBoundingObb2*>(area)) return box->Shape();
    // The axis keeps its default here; a round zone of radius 5 gives extents of 5 by 5.
    const xGeometry::eBox3 around = area->Box();
    xGeometry::eObb2 box;
    box.center = around.Centre().XY();
    box.extent = around.HalfExtents().XY();
    return box;
}

}  // namespace Game
