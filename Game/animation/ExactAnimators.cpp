/*
 * Takes an entity's animator states out for a save and puts them back, leaving clips flagged as
 * not saved out of the list.
 */
#include "Game/animation/ExactAnimators.h"

#include "engine/entity/Animations.h"
#include "engine/entity/Entity.h"

namespace Game::Animation {

std::vector<xBone::eAnimatorState> ExactAnimators(const xEntity::eEntity* entity) {
    std::vector<xBone::eAnimatorState> states;
    if (!entity) return states;
    for (const xBone::eAnimator* animator : xEntity::Animations(const_cast<xEntity::eEntity*>(entity))->Animators())
        if ((animator->Clip().flags & xBone::eClip::FLAG_NOT_SAVED) == 0) states.push_back(animator->State());
    return states;
}

void RestoreExactAnimators(xEntity::eEntity* entity, const std::vector<xBone::eAnimatorState>& states) {
    if (!entity) return;
    xBone::eAnimationSystem* system = xEntity::Animations(entity);
    // Must precede the loop, since StopSaved after it would stop what was just restored.
    system->StopSaved();
    for (const xBone::eAnimatorState& state : states) system->Restore(state);
}

}  // namespace Game::Animation
