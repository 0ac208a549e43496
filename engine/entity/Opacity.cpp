/*
 * Keeps one opacity factor per key on each entity and multiplies them on demand.
 */
#include "engine/entity/Opacity.h"

#include "engine/entity/Entity.h"

namespace xEntity::xOpacity {

float& Get(const void* key, eEntity* entity) {
    static float dummy = 1.0f;
    if (!entity) {
        // Reset on each call, so a value written through an earlier null call does not linger.
        dummy = 1.0f;
        return dummy;
    }
    return entity->m_opacity.try_emplace(key, 1.0f).first->second;
}

float Get(const eEntity* entity) {
    float product = 1.0f;
    if (entity) {
        for (const auto& [key, factor] : entity->m_opacity) product *= factor;
    }
    return product;
}

void Release(const void* key, eEntity* entity) {
    if (entity) entity->m_opacity.erase(key);
}

}  // namespace xEntity::xOpacity
