#pragma once
// The sounds that extenders raise (a home's count of visitors, an opened chest, a unit's level-up
// voice) belong to the sound logic, which installs these hooks when it registers the entity
// sounds. Before that the extenders stay silent.
#include "engine/core/Tag.h"

namespace xEntity {
class eEntity;
}

namespace Game {

struct ExtenderSoundHooks {
    // The home's new count of units inside, after one entered or left.
    void (*homeVisitorsChanged)(xEntity::eEntity* home, int count) = nullptr;
    // The chest was opened.
    void (*chestOpened)(xEntity::eEntity* chest) = nullptr;
    // The unit asks to speak the line (the sound logic decides whether it is heard).
    void (*unitVoice)(xEntity::eEntity* unit, const eTag& ask) = nullptr;
};

// Replaces the hooks installed before.
void SetExtenderSoundHooks(const ExtenderSoundHooks& hooks);

void SoundHomeVisitorsChanged(xEntity::eEntity* home, int count);
void SoundChestOpened(xEntity::eEntity* chest);
void SoundUnitVoice(xEntity::eEntity* unit, const eTag& ask);

}  // namespace Game
