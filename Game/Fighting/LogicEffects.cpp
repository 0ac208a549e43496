#include "Game/Fighting/LogicEffects.h"

#include <cmath>

#include "Game/Death/Death.h"
#include "Game/EntityExtenders/ForcedOrders.h"
#include "Game/EntityExtenders/Mover.h"
#include "Game/Fighting/Damage.h"
#include "Game/Fighting/Knockback.h"
#include "Game/Fighting/Theft.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/RPG/RPGModule.h"
#include "Game/Units/Unit.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/geometry/Vec3.h"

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

// A unit of the effect's definition two units short of the target on the attacker's side, placed
// as the movers place units, of the attacker's kingdom and ordered to protect it. At most three
// in one application.
bool ApplySummon(const Effect& effect, const DamageRecord& record, SummonedUnits& summoned) {
    xEntity::eEntity* attacker = record.attacker.Get();
    xEntity::eEntity* target = record.target.Get();
    if (!attacker || !target || summoned.Full()) return false;
    // The ground plane here is x and y (z is the height).
    Vec3 d(target->Position().x - attacker->Position().x, target->Position().y - attacker->Position().y, 0.0f);
    if (d.SqrLength() <= 1e-10f) d = Vec3::K;
    else d.Normalize();
    const Vec3 at = target->Position() - d * 2.0f;
    xEntity::eEntity* unit = xEntity::eSpawn(xEntity::xRaw::eId(effect.tag.str())).Position(at).Direction(d);
    if (!unit) return false;
    AI::eIMover::PlaceEntity(unit, at, attacker->Position());
    const EntityNationality* side = EntityNationality::Find(attacker);
    if (EntityNationality* nationality = EntityNationality::Find(unit); nationality && side && side->HasFatherland())
        nationality->SetFatherland(side->GetFatherland());
    GiveProtectOrder(unit, attacker);
    summoned.Add(unit);
    return true;
}

// Throws the target away from the attacker and upwards with a force of one synchronised draw; the
// rest of the record waits for the landing. False (the rest applies now) for a unit that has no
// knock-back, is in the air already or may not be knocked back.
bool ApplyKnockback(const Effect&, const DamageRecord& record, SummonedUnits&) {
    xEntity::eEntity* target = record.target.Get();
    Knockback* knockback = Knockback::FromEntity(target);
    if (!knockback || knockback->IsActive()) return false;
    if (const RPGModule* module = RPGModule::FromEntity(target); module && !module->CanBeKnockedBack()) return false;
    const xEntity::eEntity* attacker = record.attacker.Get();
    const Vec3 from = attacker ? attacker->Position() : target->Position();
    Vec3 f(target->Position().x - from.x, target->Position().y - from.y, 0.0f);
    if (f.SqrLength() <= 1e-10f) f = Vec3(Vec3::K.x, Vec3::K.y, 0.0f);
    else f.Normalize();
    const Vec3 u = Vec3(f.x, f.y, 1.0f).Normalized();
    return knockback->Start(u * DrawKnockbackForce(), record);
}

constexpr Applier APPLIERS[] = {
    nullptr,         ApplyDamageEffect, ApplySummon,     ApplyTheft,       ApplyTaunt,
    ApplyKnockback,  ApplyAddPerk,      ApplyRemovePerk, ApplyAddPerkSelf, ApplyHealSelf,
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
