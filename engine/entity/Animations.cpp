/*
 * Gives an entity its animation system on first request and tells whether it has anything playing
 * or linked.
 */
#include "engine/entity/Animations.h"

#include "engine/entity/Entity.h"
#include "engine/entity/Linking.h"

namespace xEntity {

const eNamedId NS_AnimationEnd("NS_AnimationEnd");

xBone::eAnimationSystem* Animations(eEntity* entity) {
    if (!entity) return nullptr;
    if (!entity->m_animations) entity->m_animations = std::make_unique<xBone::eAnimationSystem>(entity);
    return entity->m_animations.get();
}

bool HasAnimationsOrLinks(const eEntity* entity) {
    // Looks at m_animations directly, since asking through Animations would create a system.
    if (!entity) return false;
    if (entity->m_animations && entity->m_animations->Running()) return true;
    const eLinker* linker = Linker(entity);
    return linker && !linker->Linked().empty();
}

}  // namespace xEntity
