/*
 * Lends one opacity factor, keyed by this object's address, to the attached entity and takes it
 * back when the source moves on or is destroyed.
 */
#include "Game/EntityExtenders/OpacitySource.h"

#include "engine/entity/Entity.h"
#include "engine/entity/Opacity.h"

namespace Game {

OpacitySource::~OpacitySource() { Attach(nullptr); }

void OpacitySource::Attach(xEntity::eEntity* entity) {
    if (m_entity.Get() == entity) return;
    if (xEntity::eEntity* previous = m_entity.Get()) xEntity::xOpacity::Release(this, previous);
    m_entity.Set(entity);
    Apply();
}

void OpacitySource::Apply() {
    if (xEntity::eEntity* entity = m_entity.Get()) xEntity::xOpacity::Get(this, entity) = opacity;
}

}  // namespace Game
