#pragma once
// Damage one entity deals another. ComputeDamage fills a record from both sides' statistics and
// levels: raw = frequencyfactor x dps(kind) x factor / d, damage = (55 / (defence + 50) - 0.1) x raw
// (a defence of 0 lets all of it through, 50 lets 0.45 through), experience for the attacker
// (h + 1) x "zqLevelUpSpeed" x levelFactor, where h is the attacker's running animation's value and
// levelFactor = 1 + 0.1 x (target level - attacker level), at least 1. ApplyDamage takes the
// damage from the target's health and tells the target (69 hurt, 76 killed), the world (7000072)
// and the hit sounds. A damage record also carries the logic effects of the action that made it.
//
//     Game::DealDamage(attacker, target, 1.0f, Game::EffectorParamsAccess::DAMAGE_DISTANCE, 1.0f);
#include "Game/Units/Actions/ActionLogicEffect.h"
#include "StdLibrary/Std/StackArray.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/Entity.h"

namespace Game {

struct DamageRecord {
    static constexpr int MAX_EFFECTS = 8;

    StackArray<UnitActions::ActionLogicEffect, MAX_EFFECTS> effects;
    eSoftLink<xEntity::eEntity> attacker;
    eSoftLink<xEntity::eEntity> target;
    float experience = 0.0f;
    float damage = 0.0f;     // what the target loses (negative heals)
    float rawDamage = 0.0f;  // before the target's defence
    int kind = 0;            // 0 hand to hand, 1 distance, 2 magic
};

// Fills the record; leaves it as it was for a missing entity, role-playing module or level
// extender on either side, or a divisor d not above 0.000001. A result below 0 (a defence above
// 500) is clamped to 0: a defence never turns a blow into healing.
void ComputeDamage(xEntity::eEntity* attacker, xEntity::eEntity* target, float d, int kind, float factor,
                   DamageRecord& record);
// True when the damage was applied (see the header comment).
bool ApplyDamage(const DamageRecord& record);
// A new record, ComputeDamage, ApplyDamage.
bool DealDamage(xEntity::eEntity* attacker, xEntity::eEntity* target, float d, int kind, float factor);
// The attacker's frequency factor from its role-playing module; 1 without one.
float GetFrequencyFactor(const xEntity::eEntity* entity);

// The scale of the experience earned in combat ("zqLevelUpSpeed", 1).
float LevelUpSpeed();

}  // namespace Game
