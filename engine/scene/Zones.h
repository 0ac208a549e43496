#pragma once
// The zones of a mission, in the order they were made (a deleted zone leaves an empty place so
// that walks in progress and pick lists keep their indexes). Find by id; an empty id finds none.
// Zones are circles, oriented boxes or polygons (Zone.h); the editor may create the kinds
// CreatableKinds() lists.
#include <memory>
#include <vector>

#include "engine/scene/Zone.h"

namespace xHelper {

class eZones {
public:
    eZones() = default;
    eZones(const eZones&) = delete;
    eZones& operator=(const eZones&) = delete;
    virtual ~eZones() = default;

    // The zone of that id, or null.
    eZone* Find(const eTag& id) const;
    // A new circle zone; null when the id is empty or taken.
    eZone* Add(const eTag& id, const Vec3& position, float radius);
    // A new zone of any area (relative to the position); null when the id is empty or taken or
    // there is no area.
    eZone* Add(const eTag& id, const Vec3& position, std::unique_ptr<xGeometry::eBoundingObject> area);
    // Leaves an empty place; false when the zone is not here.
    bool Delete(const eZone* zone);
    // Drops every zone and empty place.
    void Clear() { m_zones.clear(); }

    // In order, with empty places (null).
    std::vector<eZone*> Zones() const;
    int Count() const { return static_cast<int>(m_zones.size()); }
    eZone* At(int index) const;

    // The kinds of zone the editor may create ("circle", "obb2", "concave").
    const std::vector<std::string>& CreatableKinds() const { return m_kinds; }
    void CreatableKinds(std::vector<std::string> kinds) { m_kinds = std::move(kinds); }

private:
    std::vector<std::unique_ptr<eZone>> m_zones;
    std::vector<std::string> m_kinds{"circle", "obb2", "concave"};
};

}  // namespace xHelper
