/*
 * Passes sound requests from extenders to whichever hooks are currently installed, and drops a
 * request whose hook is null.
 */
#include "Game/EntityExtenders/ExtenderSounds.h"

namespace Game {

namespace {
ExtenderSoundHooks g_extenderSoundHooks;
}  // namespace

// Copies the whole set, so a hook left null in it silences that sound again.
void SetExtenderSoundHooks(const ExtenderSoundHooks& hooks) { g_extenderSoundHooks = hooks; }

void SoundHomeVisitorsChanged(xEntity::eEntity* home, int count) {
    if (g_extenderSoundHooks.homeVisitorsChanged) g_extenderSoundHooks.homeVisitorsChanged(home, count);
}

void SoundChestOpened(xEntity::eEntity* chest) {
    if (g_extenderSoundHooks.chestOpened) g_extenderSoundHooks.chestOpened(chest);
}

void SoundUnitVoice(xEntity::eEntity* unit, const eTag& ask) {
    if (g_extenderSoundHooks.unitVoice) g_extenderSoundHooks.unitVoice(unit, ask);
}

}  // namespace Game
