#include "engine/scene/Zone.h"

#include "engine/entity/Entity.h"

namespace xHelper {

std::string eZone::Name() const {
    const std::string& text = m_id.str();
    const size_t at = text.rfind('@');
    return at == std::string::npos ? text : text.substr(at + 1);
}

bool eZone::Inside(const Vec3& p) const {
    const float dx = p.x - m_position.x;
    const float dy = p.y - m_position.y;
    return dx * dx + dy * dy <= m_radius * m_radius;
}

bool eZone::Inside(const xEntity::eEntity* entity) const { return entity && Inside(entity->Position()); }

}  // namespace xHelper
