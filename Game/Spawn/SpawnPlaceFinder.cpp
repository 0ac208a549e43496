#include "Game/Spawn/SpawnPlaceFinder.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

#include "Game/Buildings/BuildArea.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingCondition.h"
#include "Game/Buildings/BuildingConstructor.h"
#include "Game/Buildings/BuildingPattern.h"
#include "Game/Buildings/BuildingPiece.h"
#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/Utility/CallDDAFunction.h"
#include "Game/Nationality/EntityKingdom.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Zones.h"
#include "engine/geometry/BoundingObject.h"
#include "engine/geometry/Intersecting.h"
#include "engine/scene/Land.h"
#include "engine/scene/Spatial.h"

namespace Game {

namespace {

constexpr const char* SPAWN_PLACE_SOURCE = "Spawn/SpawnPlaceFinder";
constexpr const char* SPAWN_PLACE_CONSOLE_SOURCE = ".\\Spawn\\SpawnPlaceFinder";
constexpr int SPAWN_PLACE_NO_ZONES_LINE = 160;
constexpr int SPAWN_PLACE_NO_BUILD_AREA_LINE = 185;
constexpr int SPAWN_PLACE_RINGS = 5;
constexpr float SPAWN_PLACE_RING_STEP = 6.0f;
// Used as the extent of the box in which neighbours are gathered; it exceeds the 30 units (5 rings
// of 6) that the outermost ring lies from the point along an axis, so raise it together with the
// rings.
constexpr float SPAWN_PLACE_NEAR_EXTENT = 36.0f;
constexpr float SPAWN_PLACE_INNER_SHARE = 0.9f;

using SpawnPlaceTest = std::function<bool(const Vec3&)>;

Vec3 OnTheGround(float x, float y) { return Vec3(x, y, xScene::LandAltitude(x, y)); }

// A draw of the generator (24 bits) as a ring coordinate -d .. d, halves away from zero.
int RingCoordinate(int d) {
    // For d = 2 a draw of 12582912 gives 3 - 2 = 1. The two end values collect only half a
    // rounding interval each, so -d and d come up about half as often as the values between them.
    const double r = static_cast<double>(xRnd::randomizer->Next());
    return static_cast<int>(std::round(r * d / 8388608.0 - d));
}

// The first passing cell of the square rings round the point, walked once round each from a drawn
// start; false when none passes.
bool SearchRings(const Vec3& p, const SpawnPlaceTest& passes, Vec3& found) {
    for (int d = 1; d <= SPAWN_PLACE_RINGS; ++d) {
        // The start must lie on the ring's edge. If cx is already -d or d, cy may take any value
        // from -d to d; otherwise cy has to be one of the two extremes.
        int cx = RingCoordinate(d);
        int cy;
        if (std::abs(cx) == d)
            cy = RingCoordinate(d);
        else
            cy = xRnd::randomizer->Fraction() > 0.5f ? d : -d;
        // A square ring at distance d has 8 * d cells, so the walk visits each once: 8 for d = 1,
        // 40 for d = 5.
        for (int n = 0; n < 8 * d; ++n) {
            // The height stays that of the search point during the test; the caller replaces it
            // with the land's altitude afterwards.
            const Vec3 q(p.x + SPAWN_PLACE_RING_STEP * static_cast<float>(cx), p.y + SPAWN_PLACE_RING_STEP * static_cast<float>(cy), p.z);
            if (passes(q)) {
                found = q;
                return true;
            }
            // One step along the edge: right on the top side, down the right side, left on the
            // bottom, up the left. For d = 1 from (-1, 1) this goes (0, 1), (1, 1), (1, 0), (1,
            // -1), (0, -1), (-1, -1), (-1, 0). The order of the branches settles the corners.
            if (cy == d && cx < d)
                ++cx;
            else if (cx == d && cy > -d)
                --cy;
            else if (cy == -d && cx > -d)
                --cx;
            else
                ++cy;
        }
    }
    return false;
}

// Whether a unit of the definition may stand at q among the entities near the search.
bool UnitMayStand(const xEntity::eEntity& definition, const std::vector<xEntity::eEntity*>& near, const Vec3& q) {
    const xEntity::eZones* own = xEntity::Zones(&definition);
    if (!own) {
        xDebug::Warning(1, SPAWN_PLACE_SOURCE, SPAWN_PLACE_NO_ZONES_LINE,
                        format("Can't find spawn place for entity %1%. Entity zones not found", definition.RawId().Text()));
        // Passing here means the requested point itself is accepted, so a search gives this
        // warning just once.
        return true;
    }
    for (const xEntity::eEntity* other : near) {
        if (!other || other->Deleted() || BuildingPiece::FromEntity(other)) continue;
        const xEntity::eZones* zones = xEntity::Zones(other);
        if (!zones) continue;
        if (Building::FromEntity(other)) {
            // A building without a build area zone is only reported; its level-bound zones are
            // still tested below.
            if (std::optional<xGeometry::eObb2> area = FindBuildAreaZone(other)) {
                area->extent = area->extent * SPAWN_PLACE_INNER_SHARE;
                if (xGeometry::Intersecting(q, xGeometry::eBoundingObb2(*area))) {
                    xConsole::eWriter() << "Can not spawn entity <" << xEntity::Name(&definition) << "> in building <"
                                        << xEntity::Name(other) << ">" << xConsole::endl;
                    return false;
                }
            } else {
                xConsole::eWriter(xConsole::MODE_ERROR) << "Can't find build area zone in building " << xEntity::Name(other) << " "
                                                        << SPAWN_PLACE_CONSOLE_SOURCE << " line " << SPAWN_PLACE_NO_BUILD_AREA_LINE
                                                        << xConsole::endl;
            }
        }
        // The type's zones where it would stand against the building's level-bound zones (a yard
        // that an upgrade opens).
        for (const xEntity::eZone* bound : zones->Zones()) {
            if (!bound || !(bound->Flags() & xEntity::eZone::FLAG_LEVEL)) continue;
            for (const xEntity::eZone* zone : own->Zones()) {
                xGeometry::eBox3 box;
                // A zone whose area yields no box is left out of the test. The box is relative to
                // the entity's origin, so adding q moves it to the candidate: a minimum of (-1,
                // -1, 0) at q = (10, 20, 3) becomes (9, 19, 3).
                if (!zone || !Utility::CallDDAConstruct(box, zone->Area())) continue;
                box.min += q;
                box.max += q;
                if (xGeometry::Intersecting(xGeometry::eBoundingBox3(box), bound->WorldArea())) return false;
            }
        }
    }
    return true;
}

}  // namespace

// The result carries no sign of failure: an unknown type and a search without a passing cell both
// give the ground at the x and y of Vec3::I.
Vec3 FindSpawnPlace(const xEntity::xRaw::eId& type, const Vec3& point) {
    const xEntity::eEntity* definition = type.Entity();
    if (!definition) return OnTheGround(Vec3::I.x, Vec3::I.y);
    xEntity::eEntity* pattern = nullptr;
    SpawnPlaceTest passes;
    std::vector<xEntity::eEntity*> near;
    if (Building::FromEntity(definition)) {
        pattern = CreateBuildingPattern(type);
        const KingdomDescriptor kingdom = GetEntityKingdom(pattern);
        // Each test moves the same pattern, so it ends up at the last cell tried. With no pattern
        // or no constructor every cell fails and the fallback is returned.
        passes = [pattern, kingdom](const Vec3& q) {
            const BuildingConstructor* constructor = BuildingConstructor::Get();
            if (!pattern || !constructor) return false;
            pattern->SetPlacement(&q, nullptr);
            return constructor->CheckConditions(pattern, kingdom, BuildingCondition::FLAG_PLACED_BY_GAME);
        };
    } else {
        xGeometry::eObb2 around;
        around.center = point.XY();
        around.extent = Vec2(SPAWN_PLACE_NEAR_EXTENT, SPAWN_PLACE_NEAR_EXTENT);
        near = xSpatial::_IntersectMain(xGeometry::eBoundingObb2(around), 1);
        // The list is captured by reference and must stay alive and unchanged while the predicate
        // is in use; it is gathered once for all cells.
        passes = [definition, &near](const Vec3& q) { return UnitMayStand(*definition, near, q); };
    }
    Vec3 found;
    Vec3 result;
    // Testing the point before the rings also means that no start cell is drawn from the shared
    // generator when the point passes.
    if (passes(point))
        result = OnTheGround(point.x, point.y);
    else if (SearchRings(point, passes, found))
        result = OnTheGround(found.x, found.y);
    else
        result = OnTheGround(Vec3::I.x, Vec3::I.y);
    DeleteEntity(pattern);
    return result;
}

}  // namespace Game
