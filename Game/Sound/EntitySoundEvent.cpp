#include "Game/Sound/EntitySoundEvent.h"

#include <utility>

namespace Game::Sound {

namespace {

SoundDescription& Current() {
    static SoundDescription description = nullptr;
    return description;
}

}  // namespace

void OnEntitySoundEvent(xEntity::eEntity* entity, int code, bool) {
    if (!entity || !Current()) return;
    if (code == SE_LOOT_OPENED) Current()(entity, "chest_open");
}

SoundDescription SetSoundDescription(SoundDescription description) {
    return std::exchange(Current(), description);
}

}  // namespace Game::Sound
