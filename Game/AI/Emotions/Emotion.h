#pragma once
// A unit's emotion: the tag its emotions property shows over it (fear, joy, anger); the empty tag
// clears it. So far units carry no emotions property, so there is nothing to set or clear; the
// property and the emotions themselves come with the unit AI's decisions.
#include "engine/core/Tag.h"

namespace xEntity {
class eEntity;
}

namespace Game::AI {

void SetEmotion(xEntity::eEntity* entity, const eTag& tag);

}  // namespace Game::AI
