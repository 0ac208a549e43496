#pragma once
// Damage one unit deals another: a record computed from the attack (ComputeDamage), carried by a
// missile or dealt at once (DealDamage), and the attacker's frequency factor that scales attacks.
// So far the record is the attack value times the factor, and dealing it takes that much health
// from the target; resistances, skills and the kinds' rules come with the fighting rules.
#include "engine/core/SoftLink.h"
#include "engine/entity/Entity.h"

namespace Game {

struct DamageRecord {
    eSoftLink<xEntity::eEntity> attacker;
    eSoftLink<xEntity::eEntity> target;
    float value = 0.0f;
    int kind = 0;  // 0 hand to hand, 1 distance, 2 magic
};

DamageRecord ComputeDamage(xEntity::eEntity* attacker, xEntity::eEntity* target, float attack, int kind, float factor);
void DealDamage(xEntity::eEntity* attacker, xEntity::eEntity* target, float value, int kind, float factor);
// The attacker's frequency factor from its role-playing module; 1 without one.
float GetFrequencyFactor(const xEntity::eEntity* entity);

}  // namespace Game
