/*
 * Keeps a box whose extent stays as SetArea or the prototype gave it, while GetArea rewrites
 * centre and axis from the owner at each call.
 */
#include "Game/Buildings/BuildAreaStorage.h"

#include "Game/EntityExtenders/PrototypeDiff.h"
#include "engine/entity/Entity.h"

namespace Game {

BuildAreaStorage* BuildAreaStorage::FromEntity(const xEntity::eEntity* entity) {
    return xEntity::Extender<BuildAreaStorage>(entity);
}

const xGeometry::eObb2& BuildAreaStorage::GetArea() {
    if (const xEntity::eEntity* owner = Owner()) {
        m_area.center = owner->Position().XY();
        m_area.axis = owner->Forward().XY();
    }
    return m_area;
}

void BuildAreaStorage::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    // Brings the extent over from the prototype, since GetArea never works it out.
    if (const BuildAreaStorage* p = Utility::PrototypeAs<BuildAreaStorage>(prototype); p && p != this) m_area = p->m_area;
}

}  // namespace Game
