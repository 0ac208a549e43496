#pragma once
// The entry points through which game code tells the sound logic what happens to an entity
// (the events are in SoundEventName.h):
//
//     Game::Sound::HandleEntitySoundEvent(building, Game::Sound::SE_BUILDING_DESTROIED, true);
//     Game::Sound::OnBuildingHealthChanged(building, 80.0f, 20.0f);   // BUILDING_25_LIVE
//     Game::Sound::HandleHitSound(target, Game::Sound::SE_MATERIAL_HIT, attacker);
//
// Most events go to the entity's sound group (eSound.h); an opened chest and a caravan of the
// current player's kingdom leaving or arriving play fixed play lists ("chest_open",
// "caravan_exited", "caravan_arrived"); blows look up the catalogue's attack-hit table with the
// attacker's "attackprop" and the target's "hitprop" (EntitySoundProp.h). Sounds are
// presentation: nothing here changes the shared game state or draws from the synchronised
// generator.
namespace xEntity {
class eEntity;
}

namespace Game::Sound {

// Plays the event on the entity. An instant sound is owned by the scene's instant sounds and
// cannot be stopped; a sound that is not instant is stopped by StopEntitySoundEvent.
void HandleEntitySoundEvent(xEntity::eEntity* entity, int event, bool instant);
// Stops the event's sound when the entity's group has the event.
void StopEntitySoundEvent(xEntity::eEntity* entity, int event);

// Health (percent, before and after, either order) crossing a mark strictly: the lowest mark
// crossed of 25, 50 and 75 raises BUILDING_25_LIVE, BUILDING_50_LIVE or BUILDING_75_LIVE.
void OnBuildingHealthChanged(xEntity::eEntity* building, float before, float after);
// The player selected a building: BUILDING_BUILDING_IS_SELECTED while it is being built, else
// BUILDING_READY_IS_SELECTED (instant).
void OnBuildingSelected(xEntity::eEntity* building);
// The home's new count of units inside, after one entered or left: 1 starts the people's ambient
// (BUILDING_PEOPLE_AMBIENT), 0 stops it, other counts change nothing.
void OnHomeVisitorsChanged(xEntity::eEntity* home, int count);

// A blow on the target (MATERIAL_HIT, or ANIM_REACH_FRAME with an attacker): with an attacker the
// attack-hit play list of its "attackprop" on the target's "hitprop"; for MATERIAL_HIT also the
// target's "cryhitprop". Instant sounds at the target.
void HandleHitSound(xEntity::eEntity* target, int event, xEntity::eEntity* attacker);

}  // namespace Game::Sound
