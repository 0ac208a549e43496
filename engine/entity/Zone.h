#pragma once
// A zone of an entity (xEntity::eZones): a named area in the entity's own coordinates, with a flag
// byte (0x40: a level-bound zone, "_l<N>"), a flag word (bit 0x1: enabled), whether it is a
// path-finding obstacle and whether it turns with the entity. WorldArea() is the area where the
// entity stands now.
#include <cstdint>
#include <memory>

#include "engine/core/Tag.h"
#include "engine/geometry/BoundingObject.h"

namespace xEntity {

class eZone {
public:
    static constexpr uint8_t FLAG_LEVEL = 0x40;
    static constexpr uint32_t WORD_ENABLED = 0x1;

    eZone(const eTag& id, std::unique_ptr<xGeometry::eBoundingObject> area);
    eZone(const eZone& other);
    eZone& operator=(const eZone&) = delete;

    const eTag& Id() const { return m_id; }
    // The area in the entity's coordinates.
    const xGeometry::eBoundingObject& Area() const { return *m_area; }
    // The area in the world (as last placed; the zones extender keeps it up to date).
    const xGeometry::eBoundingObject& WorldArea() const { return *m_world; }
    uint8_t Flags() const { return m_flags; }
    void Flags(uint8_t flags) { m_flags = flags; }
    uint32_t Word() const { return m_word; }
    void Word(uint32_t word) { m_word = word; }
    bool Enabled() const { return (m_word & WORD_ENABLED) != 0; }
    bool Obstacle() const { return m_obstacle; }
    void Obstacle(bool obstacle) { m_obstacle = obstacle; }
    bool Rotate() const { return m_rotate; }
    void Rotate(bool rotate) { m_rotate = rotate; }

    // Places the world area: through the whole placement when the zone turns, else moved only.
    void Place(const Matrix34& placement);

private:
    eTag m_id;
    std::unique_ptr<xGeometry::eBoundingObject> m_area;
    std::unique_ptr<xGeometry::eBoundingObject> m_world;
    uint8_t m_flags = 0;
    uint32_t m_word = WORD_ENABLED;
    bool m_obstacle = false;
    bool m_rotate = false;
};

}  // namespace xEntity
