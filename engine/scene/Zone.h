#pragma once
// A mission zone: a named area on the ground - a circle, an oriented box or a polygon - placed at a
// position. Its id is a tag; "@" marks scoped ids ("@temple", "north@castle") and the short name is
// the text after the last "@". Area() is the area where the zone stands, a bounding object whose
// run-time type tells the kind: a circle zone's casts to xGeometry::Circle2.
#include <memory>
#include <string>

#include "engine/core/Tag.h"
#include "engine/geometry/BoundingObject.h"
#include "engine/geometry/Vec3.h"

namespace xEntity {
class eEntity;
}

namespace xHelper {

class eZone {
public:
    // A circle of that radius about the position.
    eZone(const eTag& id, const Vec3& position, float radius);
    // Any area, given relative to the position.
    eZone(const eTag& id, const Vec3& position, std::unique_ptr<xGeometry::eBoundingObject> area);

    const eTag& Id() const { return m_id; }
    // The text after the last "@" (the whole id without one).
    std::string Name() const;
    // "circle", "obb2" or "concave".
    const char* Kind() const;

    const Vec3& Position() const { return m_position; }
    void Position(const Vec3& position);
    // A circle's radius; for other kinds the radius of the circle about the position that holds
    // the area.
    float Radius() const;
    // Sets a circle's radius (other kinds keep their outline).
    void Radius(float radius);

    // The area where the zone stands.
    const xGeometry::eBoundingObject* Area() const { return m_world.get(); }
    // The area relative to the position.
    const xGeometry::eBoundingObject& LocalArea() const { return *m_local; }

    // Inside the area (on the ground plane; the border is inside).
    bool Inside(const Vec3& position) const;
    // The entity's position inside; false for null.
    bool Inside(const xEntity::eEntity* entity) const;

private:
    void Place();

    eTag m_id;
    Vec3 m_position;
    std::unique_ptr<xGeometry::eBoundingObject> m_local;
    std::unique_ptr<xGeometry::eBoundingObject> m_world;
};

}  // namespace xHelper
