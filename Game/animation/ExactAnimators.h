#pragma once
// The running animators of an entity that keeps its own (its "dont_store_skeleton_state" flag is
// set, so the save's animations block leaves it out), saved exactly as the engine saves others:
// the clip time to the bit, so that a restored entity hears its animation ends at the quants the
// saved one would have. Clips kept out of saves (flag 2) stay out.
//
//     {animator "idle" {time 1234.5677 3.0517578e-05} {speed 1.0} {end "ANIM_FINISHED"}}
#include <vector>

#include "engine/entity/Animation.h"

namespace xEntity {
class eEntity;
}

namespace Game::Animation {

// The entity's animators a save keeps, in start order (none without an entity).
std::vector<xBone::eAnimatorState> ExactAnimators(const xEntity::eEntity* entity);
// Makes them the entity's animators: those it plays of clips that may be saved stop without an
// end, then each is put back at its saved time.
void RestoreExactAnimators(xEntity::eEntity* entity, const std::vector<xBone::eAnimatorState>& states);

}  // namespace Game::Animation
