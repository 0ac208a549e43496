/*
 * Builds and copies a zone's pair of areas and derives the world one from the local one.
 */
#include "engine/entity/Zone.h"

namespace xEntity {

eZone::eZone(const eTag& id, std::unique_ptr<xGeometry::eBoundingObject> area)
    : m_id(id), m_area(std::move(area)), m_world(m_area->Clone()) {}

eZone::eZone(const eZone& o)
    : m_id(o.m_id),
      m_area(o.m_area->Clone()),
      m_world(o.m_world->Clone()),
      m_flags(o.m_flags),
      m_word(o.m_word),
      m_obstacle(o.m_obstacle),
      m_rotate(o.m_rotate) {}

void eZone::Place(const Matrix34& placement) {
    // Starting from the local area keeps moves from adding up: centre x 2, placed at 10 and then
    // at 11, ends at 13, not 23.
    m_world = m_area->Clone();
    if (m_rotate) {
        m_world->Place(placement);
    } else {
        m_world->Translate(placement.pos);
    }
}

}  // namespace xEntity
