#pragma once
// A unit's emotion: the tag its emotions property shows over it ("attack", "search", "collect",
// "fear", "quest", "party", "building"); the empty tag clears it. A unit without its own emotions
// property shows nothing, and setting one changes nothing.
#include "engine/core/Tag.h"

namespace xEntity {
class eEntity;
}

namespace Game::AI {

void SetEmotion(xEntity::eEntity* entity, const eTag& tag);

}  // namespace Game::AI
