#pragma once
// Sound events of entities that the game's sound logic turns into sounds: an opened chest (13)
// plays "chest_open" at the chest.
//
//     Game::Sound::OnEntitySoundEvent(chest, Game::Sound::SE_LOOT_OPENED, false);
//
// The sounds are named in the current sound description; until one is installed with
// SetSoundDescription nothing plays. Sounds are presentation: nothing here touches the shared
// game state.
#include "engine/core/String.h"

namespace xEntity {
class eEntity;
}

namespace Game::Sound {

inline constexpr int SE_MATERIAL_HIT = 8;
inline constexpr int SE_LOOT_OPENED = 13;

// Plays a named sound of the description at an entity.
using SoundDescription = void (*)(xEntity::eEntity* entity, const string& sound);

// Code 13 plays "chest_open" at the entity through the current description; other codes, a null
// entity or no description: nothing. Every event of an entity is first told to the current
// listener, when there is one.
void OnEntitySoundEvent(xEntity::eEntity* entity, int code, bool flag);

// An event of an entity that another entity caused. Kind 8 (a hit; `other` is the attacker):
// when the attacker's sound groups (SoundGroupMap) give an "attackprop" and the entity's a
// "hitprop", the play list the catalogue's attack-hit table names for the two (GlobalSoundDesc)
// plays at the entity, then the entity's own "cryhitprop" does, through the current description.
// The listener hears the event first (entity, kind, false). Nothing for a null entity, another
// kind, or no description (the sounds are off).
void ReportEntityEvent(xEntity::eEntity* entity, int kind, xEntity::eEntity* other);

// Hears every entity sound event (entity, code, flag). Answers the previous listener.
using EntitySoundListener = void (*)(xEntity::eEntity* entity, int code, bool flag);
EntitySoundListener SetEntitySoundListener(EntitySoundListener listener);

// The current description (null: none). Answers the previous one.
SoundDescription SetSoundDescription(SoundDescription description);

}  // namespace Game::Sound
