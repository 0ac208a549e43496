#pragma once
// A mission zone: a named circle on the ground. Its id is a tag; "@" marks scoped ids
// ("@temple", "north@castle") and the short name is the text after the last "@".
#include <string>

#include "engine/core/Tag.h"
#include "engine/geometry/Vec3.h"

namespace xEntity {
class eEntity;
}

namespace xHelper {

class eZone {
public:
    eZone(const eTag& id, const Vec3& position, float radius) : m_id(id), m_position(position), m_radius(radius) {}

    const eTag& Id() const { return m_id; }
    // The text after the last "@" (the whole id without one).
    std::string Name() const;

    const Vec3& Position() const { return m_position; }
    void Position(const Vec3& position) { m_position = position; }
    float Radius() const { return m_radius; }
    void Radius(float radius) { m_radius = radius; }

    // Inside the circle (on the ground plane; the border is inside).
    bool Inside(const Vec3& position) const;
    // The entity's position inside; false for null.
    bool Inside(const xEntity::eEntity* entity) const;

private:
    eTag m_id;
    Vec3 m_position;
    float m_radius;
};

}  // namespace xHelper
