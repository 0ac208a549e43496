/*
 * Collects the spatial objects that meet the zone's area and keeps the closest one in a single
 * pass. Objects without an entity or area, and those the filter turns down, are skipped; if none
 * is left, the result is null.
 */
#include "Game/gui/interface/windows/FindNearestEntityInZone.h"

#include <limits>
#include <vector>

#include "engine/scene/Spatial.h"
#include "engine/scene/Zone.h"

namespace Game::Ui {

namespace {
// Entity volumes and obstacle zones.
constexpr unsigned AREA_MASK = 1u | 128u;
}  // namespace

xEntity::eEntity* FindNearestEntityInZone(const xHelper::eZone* zone, const EntityFilter& filter) {
    if (!zone || !zone->Area()) return nullptr;
    const Vec3 centre = zone->Area()->Box().Centre();
    std::vector<xSpatial::eStorage::eHit> hits;
    hits.reserve(5);
    xSpatial::eArea(*zone->Area(), AREA_MASK).Intersect(hits);
    xEntity::eEntity* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const xSpatial::eStorage::eHit& hit : hits) {
        if (!hit.entity || !hit.area) continue;
        if (filter && !filter(hit.entity)) continue;
        const Vec3 c = hit.box.Centre();
        const float dx = c.x - centre.x;
        const float dy = c.y - centre.y;
        // The squared distance is enough for comparing and saves a root: offsets of 3 and 4 give
        // 25. Height is left out, so an object far above the centre still counts as near.
        const float distance = dx * dx + dy * dy;
        if (distance <= best) {
            best = distance;
            nearest = hit.entity;
        }
    }
    return nearest;
}

}  // namespace Game::Ui
