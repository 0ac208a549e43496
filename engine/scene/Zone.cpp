/*
 * Holds a zone's outline twice: m_local relative to the position, and m_world, a copy moved to
 * where the zone stands. Inside tests m_world, while Kind and Radius read m_local. Whatever
 * changes the position or the outline has to call Place, or the two drift apart.
 */
#include "engine/scene/Zone.h"

#include "engine/entity/Entity.h"

namespace xHelper {

eZone::eZone(const eTag& id, const Vec3& position, float radius)
    : eZone(id, position, std::make_unique<xGeometry::eCircle2>(xGeometry::eSphere2{Vec2::ZERO, radius})) {}

// The area must not be null, since Place clones it at once.
eZone::eZone(const eTag& id, const Vec3& position, std::unique_ptr<xGeometry::eBoundingObject> area)
    : m_id(id), m_position(position), m_local(std::move(area)) {
    Place();
}

std::string eZone::Name() const {
    const std::string& text = m_id.str();
    const size_t at = text.rfind('@');
    return at == std::string::npos ? text : text.substr(at + 1);
}

const char* eZone::Kind() const {
    switch (m_local->Type()) {
        case xGeometry::eGeometryType::Sphere2: return "circle";
        case xGeometry::eGeometryType::Concave2: return "concave";
        default: return "obb2";
    }
}

void eZone::Position(const Vec3& position) {
    m_position = position;
    Place();
}

float eZone::Radius() const {
    if (const auto* circle = dynamic_cast<const xGeometry::eCircle2*>(m_local.get())) return circle->radius;
    const xGeometry::eBox3 box = m_local->Box();
    // The farthest corner of the local box: x from -3 to 2 and y from -1 to 4 give (3, 4), so a
    // radius of 5.
    const Vec2 far(std::max(std::abs(box.min.x), std::abs(box.max.x)), std::max(std::abs(box.min.y), std::abs(box.max.y)));
    return far.Length();
}

void eZone::Radius(float radius) {
    if (auto* circle = dynamic_cast<xGeometry::eCircle2*>(m_local.get())) {
        circle->radius = radius;
        Place();
    }
}

void eZone::Place() {
    // Cloned afresh from m_local each time, so that moves do not add up. The old copy is freed,
    // which ends pointers got earlier from Area().
    m_world = m_local->Clone();
    m_world->Translate({m_position.x, m_position.y, 0.0f});
}

bool eZone::Inside(const Vec3& p) const { return m_world->Contains(p); }

bool eZone::Inside(const xEntity::eEntity* entity) const { return entity && Inside(entity->Position()); }

}  // namespace xHelper
