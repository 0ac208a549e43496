#include "Game/Sound/EntitySoundEvent.h"

#include <utility>

namespace Game::Sound {

namespace {

SoundDescription& Current() {
    static SoundDescription description = nullptr;
    return description;
}

EntitySoundListener& Listener() {
    static EntitySoundListener listener = nullptr;
    return listener;
}

}  // namespace

void OnEntitySoundEvent(xEntity::eEntity* entity, int code, bool flag) {
    if (entity && Listener()) Listener()(entity, code, flag);
    if (!entity || !Current()) return;
    if (code == SE_LOOT_OPENED) Current()(entity, "chest_open");
}

EntitySoundListener SetEntitySoundListener(EntitySoundListener listener) { return std::exchange(Listener(), listener); }

SoundDescription SetSoundDescription(SoundDescription description) {
    return std::exchange(Current(), description);
}

}  // namespace Game::Sound
