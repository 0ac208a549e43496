#pragma once
// The voice lines ("asks") of the player's own units: a unit that takes up a task or reaches a
// level says so, when it belongs to the current player's kingdom.
//
//     Game::Sound::NotifyPlayerUnitVoice(hero, eTag("level_up"));
//
// The asks that pass go to the scene's ask manager (AskManager.h), which decides whether the unit
// speaks and plays the line.
#include "engine/core/Tag.h"

namespace xEntity {
class eEntity;
}

namespace Game::Sound {

// Nothing for null or a raw entity, when there is no current player, or when the entity's kingdom
// is not the current player's (compared by name); otherwise the current scene's ask manager hears
// the ask.
void NotifyPlayerUnitVoice(xEntity::eEntity* unit, const eTag& ask);

}  // namespace Game::Sound
