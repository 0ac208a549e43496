#include "Game/Fighting/LogicEffects.h"

#include <cmath>

#include "Game/AI/Behaviour/ForcedOrders.h"
#include "Game/Death/Death.h"
#include "Game/Fighting/Damage.h"
#include "Game/Fighting/Theft.h"
#include "Game/RPG/RPGModule.h"
#include "Game/Units/Unit.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/entity/Entity.h"

namespace Game::UnitActions {

namespace {

using Effect = ActionLogicEffect;
using Applier = bool (*)(const Effect&, const DamageRecord&, SummonedUnits&);

bool ApplyDamageEffect(const Effect&, const DamageRecord& record, SummonedUnits&) { return ApplyDamage(record); }

bool ApplyTheft(const Effect&, const DamageRecord& record, SummonedUnits&) {
    xEntity::eEntity* attacker = record.attacker.Get();
    return attacker && TryTheft(attacker, record.target.Get());
}

bool ApplyTaunt(const Effect&, const DamageRecord& record, SummonedUnits&) {
    xEntity::eEntity* attacker = record.attacker.Get();
    if (!attacker) return false;
    xEntity::eEntity* target = record.target.Get();
    if (const RPGModule* module = RPGModule::FromEntity(target); module && !module->CanBeTaunted()) return false;
    return GiveAttackOrder(target, attacker);
}

bool ApplyAddPerk(const Effect& effect, const DamageRecord& record, SummonedUnits&) {
    RPGModule* module = RPGModule::FromEntity(record.target.Get());
    if (!module) return false;
    module->AddPerk(effect.tag);
    return true;
}

bool ApplyRemovePerk(const Effect& effect, const DamageRecord& record, SummonedUnits&) {
    RPGModule* module = RPGModule::FromEntity(record.target.Get());
    if (!module) return false;
    module->RemovePerk(effect.tag);
    return true;
}

bool ApplyAddPerkSelf(const Effect& effect, const DamageRecord& record, SummonedUnits&) {
    RPGModule* module = RPGModule::FromEntity(record.attacker.Get());
    if (!module) return false;
    module->AddPerk(effect.tag);
    return true;
}

// Heals the attacker by the effect's share of the hit's raw damage, whatever the share's sign.
bool ApplyHealSelf(const Effect& effect, const DamageRecord& record, SummonedUnits&) {
    xEntity::eEntity* attacker = record.attacker.Get();
    if (!attacker) return false;
    DamageRecord heal = record;
    heal.target = attacker;
    heal.damage = -std::fabs(effect.value * record.rawDamage);
    return ApplyDamage(heal);
}

bool Unavailable(const Effect&, const DamageRecord&, SummonedUnits&) { return false; }

constexpr Applier APPLIERS[] = {
    nullptr,         ApplyDamageEffect, Unavailable,     ApplyTheft,       ApplyTaunt,
    Unavailable,     ApplyAddPerk,      ApplyRemovePerk, ApplyAddPerkSelf, ApplyHealSelf,
};
constexpr int APPLIER_COUNT = static_cast<int>(sizeof(APPLIERS) / sizeof(APPLIERS[0]));

bool Apply(const Effect& effect, const DamageRecord& record, SummonedUnits& summoned) {
    if (effect.kind <= 0 || effect.kind >= APPLIER_COUNT || !APPLIERS[effect.kind]) return false;
    return APPLIERS[effect.kind](effect, record, summoned);
}

}  // namespace

bool ApplyRecordEffects(const DamageRecord& record, SummonedUnits& summoned) {
    xEntity::eEntity* target = record.target.Get();
    if (!target || !Death::IsEntityAlive(target)) return false;
    if (const Unit* unit = Unit::FromEntity(target); unit && unit->IsInBuilding()) {
        xConsole::eWriter(xConsole::MODE_INFO) << "Unit " << xEntity::Name(target) << " in building" << xConsole::endl;
        return false;
    }
    for (int i = 0; i < record.effects.Size(); ++i)
        if (record.effects[i].kind == Effect::KNOCKBACK) {
            if (Apply(record.effects[i], record, summoned)) return true;
            break;
        }
    bool any = false;
    for (int i = 0; i < record.effects.Size(); ++i)
        if (record.effects[i].kind != Effect::KNOCKBACK && Apply(record.effects[i], record, summoned)) any = true;
    return any;
}

bool ApplyRecordList(const std::vector<DamageRecord>& records, SummonedUnits& summoned) {
    bool any = false;
    for (const DamageRecord& record : records)
        if (ApplyRecordEffects(record, summoned)) any = true;
    return any;
}

}  // namespace Game::UnitActions
