/*
 * Turns what happens to entities into sounds. HandleEntitySoundEvent is the hub: the building and
 * visitor functions choose an event and pass it on, and the hub either plays a fixed play list of
 * the catalogue or hands the event to the entity's own sound group. HandleHitSound takes a
 * separate path, joining a property of the attacker with one of the target to find a play list.
 * Apart from the constant tags nothing is kept here between calls.
 */
#include "Game/Sound/EntitySoundEvent.h"

#include <algorithm>
#include <string>

#include "Game/Nationality/EntityNationality.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/PlayerManagement/PlayerSelection.h"
#include "Game/Sound/BuildingUnderConstruction.h"
#include "Game/Sound/EntitySoundProp.h"
#include "Game/Sound/GlobalSoundDesc.h"
#include "Game/Sound/SceneValidListener.h"
#include "Game/Sound/SoundDesc.h"
#include "Game/Sound/SoundEventName.h"
#include "Game/Sound/eSound.h"
#include "engine/entity/Entity.h"

namespace Game::Sound {

namespace {

const eTag& ChestOpenPlayList() {
    static const eTag tag("chest_open");
    return tag;
}
const eTag& CaravanExitedPlayList() {
    static const eTag tag("caravan_exited");
    return tag;
}
const eTag& CaravanArrivedPlayList() {
    static const eTag tag("caravan_arrived");
    return tag;
}

// Whether the entity belongs to the current player's kingdom (false without a current player).
bool OfCurrentPlayer(const xEntity::eEntity* entity) {
    const EntityNationality* nationality = EntityNationality::Find(entity);
    const PlayerManager* players = PlayerManager::Get();
    // An entity without a nationality, or a moment without a current player, counts as not the
    // player's own. The test stands before the current player's kingdom is asked for.
    if (!nationality || !players || !players->HasCurrentPlayer()) return false;
    return nationality->GetFatherland().GetName() == GetCurrentPlayerKingdom().GetName();
}

}  // namespace

void HandleEntitySoundEvent(xEntity::eEntity* entity, int event, bool instant) {
    if (!entity) return;
    const GlobalSoundDesc* global = GlobalSoundDesc::Instance();
    switch (event) {
        // The chest and caravan cases return even when nothing sounds, so these events never reach
        // the entity's own group below.
        case SE_CHEST_OPENING:
            if (global) PlaySoundAt(entity, ChestOpenPlayList(), SoundSceneInvalid, global);
            return;
        case SE_CARAVAN_EXITED:
        case SE_CARAVAN_ARRIVED:
            if (global && OfCurrentPlayer(entity))
                PlaySoundAt(entity, event == SE_CARAVAN_EXITED ? CaravanExitedPlayList() : CaravanArrivedPlayList(),
                            SoundSceneInvalid, global);
            return;
        default:
            break;
    }
    // An entity without a sound extender, without a group, or whose group lacks the event stays
    // silent.
    const eSound* sound = eSound::GetGroup(entity);
    if (SoundGroup* group = sound ? sound->Group() : nullptr; group && group->HasEvent(event)) group->Play(event, instant);
}

void StopEntitySoundEvent(xEntity::eEntity* entity, int event) {
    const eSound* sound = eSound::GetGroup(entity);
    if (SoundGroup* group = sound ? sound->Group() : nullptr; group && group->HasEvent(event)) group->Stop(event);
}

void OnBuildingHealthChanged(xEntity::eEntity* building, float before, float after) {
    const float low = std::min(before, after);
    const float high = std::max(before, after);
    // With the two values sorted, damage and repair count alike: 20 to 30 crosses 25. A value
    // lying exactly on a mark does not cross it, so 60 to 50 raises nothing. A fall from 80 to 20
    // crosses all three marks, and the chain below stops at 25.
    const auto crossed = [&](float mark) { return low < mark && mark < high; };
    if (crossed(25.0f))
        HandleEntitySoundEvent(building, SE_BUILDING_25_LIVE, false);
    else if (crossed(50.0f))
        HandleEntitySoundEvent(building, SE_BUILDING_50_LIVE, false);
    else if (crossed(75.0f))
        HandleEntitySoundEvent(building, SE_BUILDING_75_LIVE, false);
}

void OnBuildingSelected(xEntity::eEntity* building) {
    if (!building) return;
    HandleEntitySoundEvent(building, IsBuildingUnderConstruction(building) ? SE_BUILDING_BUILDING_IS_SELECTED : SE_BUILDING_READY_IS_SELECTED, true);
}

// Judges by the new count alone, so 1 raises the event whether it was reached from 0 or from 2.
// The sound is requested as not instant because StopEntitySoundEvent has to be able to end it at
// 0.
void OnHomeVisitorsChanged(xEntity::eEntity* home, int count) {
    if (count == 1)
        HandleEntitySoundEvent(home, SE_BUILDING_PEOPLE_AMBIENT, false);
    else if (count == 0)
        StopEntitySoundEvent(home, SE_BUILDING_PEOPLE_AMBIENT);
}

void HandleHitSound(xEntity::eEntity* target, int event, xEntity::eEntity* attacker) {
    if (SoundSceneInvalid || !target) return;
    const GlobalSoundDesc* global = GlobalSoundDesc::Instance();
    const EntitySoundProp* targetProps = EntitySoundProp::GetProps(target);
    if (attacker && (event == SE_ANIM_REACH_FRAME || event == SE_MATERIAL_HIT)) {
        const EntitySoundProp* attackerProps = EntitySoundProp::GetProps(attacker);
        eTag attack;
        eTag material;
        std::string playList;
        // Each step needs the one before: the attack kind, then the material, then the table entry
        // for the pair. If one is missing, the blow itself makes no sound, but the cry below is
        // still tried.
        if (global && attackerProps && targetProps && attackerProps->Get(EntitySoundProp::AttackProp(), attack) &&
            targetProps->Get(EntitySoundProp::HitProp(), material) && global->GetAttackHitPlayList(attack, material, playList))
            PlaySoundAt(target, eTag(playList), SoundSceneInvalid, global);
    }
    eTag cry;
    // The cry depends on the target alone, so it sounds without an attacker too and may be heard
    // together with the blow.
    if (event == SE_MATERIAL_HIT && targetProps && targetProps->Get(EntitySoundProp::CryHitProp(), cry))
        PlaySoundAt(target, cry, SoundSceneInvalid, global);
}

}  // namespace Game::Sound
