/*
 * Turns an attack into numbers first and consequences second. ComputeDamage only reads both sides
 * and writes a DamageRecord; ApplyDamage needs nothing but such a record, so one can be kept and
 * applied later. DealDamage does both at once. A new record that ComputeDamage declined to fill
 * has no target, and that alone makes ApplyDamage refuse it.
 */
#include "Game/Fighting/Damage.h"

#include "Game/Death/Death.h"
#include "Game/Death/DeathNotifies.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/Fighting/SplashHitProperty.h"
#include "Game/RPG/RPGModule.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "Game/Sound/EntitySoundEvent.h"
#include "Game/Sound/SoundEventName.h"
#include "Game/Units/Unit.h"
#include "Game/animation/AnimationsFSM.h"
#include "engine/core/SetRegistry.h"
#include "engine/entity/EntityEvents.h"
#include "engine/core/Event.h"

namespace Game {

namespace {

constexpr int EV_ENTITY_ATTACKED = 7000072;
constexpr float MIN_DIVISOR = 0.000001f;
constexpr float MIN_DAMAGE = 0.00001f;

}  // namespace

float LevelUpSpeed() {
    // Registered on the first call only; the reference then gives the setting's present value each
    // time.
    static xSet::eFloat& speed = RegisterSimulationFloat("zqLevelUpSpeed", 1.0f);
    return speed;
}

void ComputeDamage(xEntity::eEntity* attacker, xEntity::eEntity* target, float d, int kind, float factor,
                   DamageRecord& record) {
    if (!attacker || !target) return;
    const RPGModule* attackerModule = RPGModule::FromEntity(attacker);
    const RPGModule* targetModule = RPGModule::FromEntity(target);
    const Level* attackerLevel = xEntity::Extender<Level>(attacker);
    const Level* targetLevel = xEntity::Extender<Level>(target);
    if (!attackerModule || !targetModule || !attackerLevel || !targetLevel || d <= MIN_DIVISOR) return;

    // With dps 10, d 2 and both factors 1, raw is 5; a defence of 60 gives 55 / 110 - 0.1 = 0.4,
    // so the damage is 2.
    const float raw = attackerModule->GetFrequencyFactor() * attackerModule->GetDPS(kind) * factor / d;
    const float damage = (55.0f / (targetModule->GetDefence(kind) + 50.0f) - 0.1f) * raw;
    const Animation::AnimationsFSM* fsm = Animation::GetAnimationsFSM(attacker);
    const float h = fsm ? fsm->GetWorkDuration() : 0.0f;
    float levelFactor = 1.0f + 0.1f * static_cast<float>(targetLevel->GetLevel() - attackerLevel->GetLevel());
    // A level 3 attacker on a level 5 target earns 1.2 times the experience; the other way round
    // 0.8 is raised to 1.
    if (levelFactor < 1.0f) levelFactor = 1.0f;

    record.experience = (h + 1.0f) * LevelUpSpeed() * levelFactor;
    record.damage = damage < 0.0f ? 0.0f : damage;
    record.rawDamage = raw;
    record.kind = kind;
    record.attacker = attacker;
    record.target = target;
}

bool ApplyDamage(const DamageRecord& record) {
    xEntity::eEntity* target = record.target.Get();
    if (!target) return false;
    // A blow reduced to nothing ends here, so it brings no experience, no notice and no sound.
    if (record.damage < MIN_DAMAGE && record.damage > -MIN_DAMAGE) return false;
    if (const Unit* unit = Unit::FromEntity(target); unit && unit->IsInBuilding()) return false;
    const Death* death = GetDeathExtender(target);
    if (!death || !death->IsAlive()) return false;
    Health* health = GetHealthExtender(target);
    if (!health) return false;

    xEntity::eEntity* attacker = record.attacker.Get();
    if (attacker)
        if (Level* level = GetLevelExtender(attacker)) level->AddExperience(record.experience);
    if (record.damage > 0.0f && Unit::FromEntity(target)) ShowSplashHit(target, record.damage);

    // Subtracted before the notice is built, because the value left decides between hurt and
    // killed.
    health->Add(-record.damage);
    eEvent(EV_ENTITY_ATTACKED, new xEntity::eEntityEventData(target)).Send();

    float shown = record.damage;
    // With a maximum the notice carries a percentage: 30 damage of 200 health is shown as 15.
    // Without one it carries the plain damage.
    if (health->GetBounds().UseMax() && health->GetMax() != 0.0f) shown = record.damage / health->GetMax() * 100.0f;
    HurtNotify notify(health->GetValue() > 0.0f ? Death::NC_HURT : Death::NC_KILLED, attacker, shown);
    notify.Send(target);
    Sound::HandleHitSound(target, Sound::SE_MATERIAL_HIT, attacker);
    return true;
}

bool DealDamage(xEntity::eEntity* attacker, xEntity::eEntity* target, float d, int kind, float factor) {
    DamageRecord record;
    ComputeDamage(attacker, target, d, kind, factor, record);
    return ApplyDamage(record);
}

float GetFrequencyFactor(const xEntity::eEntity* entity) {
    const RPGModule* module = RPGModule::FromEntity(entity);
    return module ? module->GetFrequencyFactor() : 1.0f;
}

}  // namespace Game
