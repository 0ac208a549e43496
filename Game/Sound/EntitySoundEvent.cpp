#include "Game/Sound/EntitySoundEvent.h"

#include <string>
#include <utility>

#include "Game/Sound/GlobalSoundDesc.h"
#include "Game/Sound/SoundGroupMap.h"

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

void ReportEntityEvent(xEntity::eEntity* entity, int kind, xEntity::eEntity* other) {
    if (entity && Listener()) Listener()(entity, kind, false);
    if (!entity || kind != SE_MATERIAL_HIT || !Current()) return;
    static const eTag attackProp("attackprop"), hitProp("hitprop"), cryProp("cryhitprop");
    const SoundGroupMap* hit = SoundGroupMap::Find(entity);
    const SoundGroupMap* attacker = SoundGroupMap::Find(other);
    const GlobalSoundDesc* catalogue = GlobalSoundDesc::Instance();
    std::string playList;
    if (hit && attacker && catalogue && !attacker->Get(attackProp).str().empty() && !hit->Get(hitProp).str().empty() &&
        catalogue->GetAttackHitPlayList(attacker->Get(attackProp), hit->Get(hitProp), playList))
        Current()(entity, playList);
    if (hit && !hit->Get(cryProp).str().empty()) Current()(entity, hit->Get(cryProp).str());
}

EntitySoundListener SetEntitySoundListener(EntitySoundListener listener) { return std::exchange(Listener(), listener); }

SoundDescription SetSoundDescription(SoundDescription description) {
    return std::exchange(Current(), description);
}

}  // namespace Game::Sound
