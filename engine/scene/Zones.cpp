/*
 * Owns the zones in a vector whose places are never reused: Add appends and Delete only empties a
 * place, so an index keeps its meaning until Clear. Code that walks the list must therefore expect
 * null entries.
 */
#include "engine/scene/Zones.h"

namespace xHelper {

eZone* eZones::Find(const eTag& id) const {
    if (id.str().empty()) return nullptr;
    for (const auto& zone : m_zones) {
        if (zone && zone->Id() == id) return zone.get();
    }
    return nullptr;
}

eZone* eZones::Add(const eTag& id, const Vec3& position, float radius) {
    // Find skips emptied places, so the id of a deleted zone can be used again.
    if (id.str().empty() || Find(id)) return nullptr;
    m_zones.push_back(std::make_unique<eZone>(id, position, radius));
    return m_zones.back().get();
}

eZone* eZones::Add(const eTag& id, const Vec3& position, std::unique_ptr<xGeometry::eBoundingObject> area) {
    if (id.str().empty() || !area || Find(id)) return nullptr;
    m_zones.push_back(std::make_unique<eZone>(id, position, std::move(area)));
    return m_zones.back().get();
}

bool eZones::Delete(const eZone* zone) {
    for (auto& owned : m_zones) {
        // Only addresses are compared, and the test of owned keeps a null argument from matching
        // an empty place.
        if (owned && owned.get() == zone) {
            owned.reset();
            return true;
        }
    }
    return false;
}

std::vector<eZone*> eZones::Zones() const {
    std::vector<eZone*> zones;
    zones.reserve(m_zones.size());
    for (const auto& zone : m_zones) zones.push_back(zone.get());
    return zones;
}

eZone* eZones::At(int index) const {
    // Null means either an index out of range or an emptied place.
    if (index < 0 || index >= Count()) return nullptr;
    return m_zones[static_cast<size_t>(index)].get();
}

}  // namespace xHelper
