#include "Game/Fighting/Damage.h"

#include "Game/EntityExtenders/Health.h"
#include "Game/RPG/RPGModule.h"

namespace Game {

DamageRecord ComputeDamage(xEntity::eEntity* attacker, xEntity::eEntity* target, float attack, int kind, float factor) {
    DamageRecord record;
    record.attacker = attacker;
    record.target = target;
    record.value = attack * factor;
    record.kind = kind;
    return record;
}

void DealDamage(xEntity::eEntity* attacker, xEntity::eEntity* target, float value, int kind, float factor) {
    const DamageRecord record = ComputeDamage(attacker, target, value, kind, factor);
    if (Health* health = target ? xEntity::Extender<Health>(target) : nullptr) health->Add(-record.value);
}

float GetFrequencyFactor(const xEntity::eEntity* entity) {
    const RPGModule* module = RPGModule::FromEntity(entity);
    return module ? module->GetFrequencyFactor() : 1.0f;
}

}  // namespace Game
