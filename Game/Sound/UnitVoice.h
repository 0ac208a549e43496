#pragma once
// The voice lines ("asks") of the player's own units: a unit that takes up a task or reaches a
// level says so, when it belongs to the current player's kingdom.
//
//     Game::Sound::NotifyPlayerUnitVoice(hero, eTag("level_up"));
//
// So far the asks that pass the checks go to the voice handler installed with
// SetUnitVoiceHandler (the ask manager of the scene installs itself there once it exists);
// without one they are dropped.
#include "engine/core/Tag.h"

namespace xEntity {
class eEntity;
}

namespace Game::Sound {

using UnitVoiceHandler = void (*)(xEntity::eEntity* unit, const eTag& ask);

// Nothing for null or a raw entity, when there is no current player, or when the entity's kingdom
// is not the current player's (compared by name); otherwise the handler hears the ask.
void NotifyPlayerUnitVoice(xEntity::eEntity* unit, const eTag& ask);

// The handler of the asks that pass (null: none). Answers the previous one.
UnitVoiceHandler SetUnitVoiceHandler(UnitVoiceHandler handler);

}  // namespace Game::Sound
