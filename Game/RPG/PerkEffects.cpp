// What each kind of perk effect does when it is applied and when it is removed, and the immunity
// rules by which perks a unit holds switch off effects of perks it receives.
#include <cmath>

#include "Game/Death/Death.h"
#include "Game/Death/DeathNotifies.h"
#include "Game/Death/Deaths/UnitDeath.h"
#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/EntityExtenders/ForcedOrders.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/Mana.h"
#include "Game/EntityExtenders/SpeedProperty.h"
#include "Game/FogOfWar/FogVisor.h"
#include "Game/RPG/PerkApplyContext.h"
#include "Game/RPG/PerkDescription.h"
#include "Game/RPG/PerkInstance.h"
#include "engine/core/Event.h"
#include "engine/entity/Entity.h"
#include "engine/entity/EntityEvents.h"
#include "engine/entity/Extender.h"

namespace Game {

namespace {

// A change of health or mana no larger than this counts as none and is neither announced nor
// stored.
constexpr float kChangeEpsilon = 0.00001f;
// The speed factor of rooted units.
constexpr float kRootsFactor = 0.001f;
// Game event: a unit has been attacked (its health went down).
constexpr int EV_ENTITY_ATTACKED = 7000072;

const eTag& HeadBone() {
    static const eTag bone("head_fx_point");
    return bone;
}
const eTag& RootBone() {
    static const eTag bone("root_transformed");
    return bone;
}

// Kind 0 is melee, 1 missile and 2 magic, here and in AddDPS. The share is added to the present
// value, so several perks sum up and Remove takes one out by adding its negative.
void AddDefence(EffectorParams& cash, int kind, float v) { cash.SetDefence(cash.GetDefence(kind) + v, kind, nullptr, false); }
void AddDPS(EffectorParams& cash, int kind, float v) { cash.SetDPS(cash.GetDPS(kind) + v, kind, nullptr, false); }

// Adds v to the health of a living unit, with a negative v as damage. The notices go out before
// SetValue stores the result. A result above zero sends NC_HURT, and one at zero or below sends
// NC_KILLED with the value reached.
void ChangeHealth(PerkApplyContext& c, float v) {
    if (!c.health || !Death::IsEntityAlive(c.entity)) return;
    const Utility::ValueBounds<float> now = c.health->GetBounds();
    const Utility::ValueBounds<float> next = now + v;
    const float current = now.Value();
    if (std::fabs(next.Value() - current) <= kChangeEpsilon) return;
    // Only a loss counts as an attack; healing skips this event but still sends the hurt notice
    // below, with a negative amount.
    if (next.Value() < current) eEvent(EV_ENTITY_ATTACKED, new xEntity::eEntityEventData(c.entity)).Send();
    if (next.Value() > 0.0f) {
        // The change, held in the new bounds' enabled limits, and negated: the amount lost.
        float change = next.Value() - current;
        if (next.UseMin() && change < next.Min()) change = next.Min();
        if (next.UseMax() && change > next.Max()) change = next.Max();
        HurtNotify(Death::NC_HURT, nullptr, -change).Send(c.entity);
    } else {
        HurtNotify(Death::NC_KILLED, nullptr, next.Value()).Send(c.entity);
    }
    c.health->SetValue(next.Value());
}

// Works without an alive test or notices, and stores the whole bounds instead of the bare value.
void ChangeMana(PerkApplyContext& c, float v) {
    if (!c.mana) return;
    const Utility::ValueBounds<float> next = c.mana->GetBounds() + v;
    if (std::fabs(next.Value() - c.mana->GetValue()) > kChangeEpsilon) c.mana->SetBounds(next);
}

// Locks are counted, so overlapping stuns hold the unit until the last one ends. With petrify and
// then stun the count goes 0, 1, 2 and only the first step calls LockStun; removing both goes 2,
// 1, 0 and only the last step calls UnlockStun.
void Lock(PerkApplyContext& c) {
    if (!c.entity || !c.behaviour || !Death::IsEntityAlive(c.entity)) return;
    if (c.aiLock++ == 0) AI::LockStun(*c.behaviour);
}

// There is no alive test here, so a unit that died while locked still gives its count back.
void Unlock(PerkApplyContext& c) {
    if (!c.entity || !c.behaviour) return;
    if (--c.aiLock == 0) AI::UnlockStun(*c.behaviour);
}

// An effect of this type already linked to the bone is not spawned again, so applying a perk
// repeatedly does not pile up copies.
void ShowFx(PerkApplyContext& c, const std::string& name, const eTag& bone) {
    if (name.empty()) return;
    const xEntity::xRaw::eId type(name);
    if (!HasLinkedEntity(c.entity, bone, type)) SpawnEntityOnBone(c.entity, bone, type, 4, true, false);
}

void HideFx(PerkApplyContext& c, const std::string& name, const eTag& bone) {
    if (!name.empty()) UnlinkLinkedEntitiesByName(c.entity, bone, name, true, false);
}

// Carries out one effect. Statistics go into cash and need no unit, while the cases that act on a
// unit test their pointers first; this lets PreviewPerkStats run the same code with a null entity.
// Kinds without a case, such as the immunities and Knockback, do nothing here.
void Apply(const PerkEffect& e, PerkApplyContext& c) {
    const float v = e.Number();
    switch (e.code) {
        case PerkEffectCode::MeleeResistance: AddDefence(c.cash, 0, v); break;
        case PerkEffectCode::MissileResistance: AddDefence(c.cash, 1, v); break;
        case PerkEffectCode::MagicResistance: AddDefence(c.cash, 2, v); break;
        case PerkEffectCode::MeleeSkill: AddDPS(c.cash, 0, v); break;
        case PerkEffectCode::MissileSkill: AddDPS(c.cash, 1, v); break;
        case PerkEffectCode::MagicSkill: AddDPS(c.cash, 2, v); break;
        case PerkEffectCode::HealthChange: ChangeHealth(c, v); break;
        case PerkEffectCode::ManaChange: ChangeMana(c, v); break;
        // Revives only a unit whose death is in the GRAVE_ALIVE phase and whose grave has a name;
        // in other phases the effect passes without result.
        case PerkEffectCode::Resurrect:
            if (c.death && c.death->GetPhase() == UnitDeath::GRAVE_ALIVE && !c.death->GraveName().empty())
                c.death->Revive(false);
            break;
        // The factor goes both to the unit and to the movement statistic. Factors multiply:
        // movement 4 with v 1.5 becomes 6, and a second perk of 0.5 makes it 3.
        case PerkEffectCode::Speed:
            if (c.entity) ApplySpeedFactor(v, c.entity);
            c.cash.SetMovement(c.cash.GetMovement() * v, nullptr, false);
            break;
        case PerkEffectCode::Roots:
            if (c.entity) ApplySpeedFactor(kRootsFactor, c.entity);
            break;
        // A counter and not a flag, so that one perk ending does not lift the block another still
        // holds.
        case PerkEffectCode::Kicked: ++c.magicBlockers; break;
        // The unit is ordered to attack the perk's source, so without a source there is nothing to
        // order.
        case PerkEffectCode::Taunted:
            if (c.entity && c.source && Death::IsEntityAlive(c.entity)) GiveAttackOrder(c.entity, c.source);
            break;
        case PerkEffectCode::Petrify:
        case PerkEffectCode::Stun: Lock(c); break;
        case PerkEffectCode::Visor:
            if (c.visor) c.visor->ScaleRadius(v);
            break;
        case PerkEffectCode::Fx:
            if (c.entity) {
                ShowFx(c, e.Text(), HeadBone());
                ShowFx(c, e.second, RootBone());
            }
            break;
        default: break;
    }
}

// Undoes what Apply left standing. HealthChange, ManaChange and Resurrect have no case because
// their results stay after the perk ends.
void Remove(const PerkEffect& e, PerkApplyContext& c) {
    const float v = e.Number();
    switch (e.code) {
        case PerkEffectCode::MeleeResistance: AddDefence(c.cash, 0, -v); break;
        case PerkEffectCode::MissileResistance: AddDefence(c.cash, 1, -v); break;
        case PerkEffectCode::MagicResistance: AddDefence(c.cash, 2, -v); break;
        case PerkEffectCode::MeleeSkill: AddDPS(c.cash, 0, -v); break;
        case PerkEffectCode::MissileSkill: AddDPS(c.cash, 1, -v); break;
        case PerkEffectCode::MagicSkill: AddDPS(c.cash, 2, -v); break;
        // Division reverses the multiplication in Apply, 6 / 1.5 giving 4 again. ReadEffect clamps
        // the factor to at least 0.01, so a perk read from the data does not bring a zero divisor.
        case PerkEffectCode::Speed:
            if (c.entity) RemoveSpeedFactor(v, c.entity);
            c.cash.SetMovement(c.cash.GetMovement() / v, nullptr, false);
            break;
        case PerkEffectCode::Roots:
            if (c.entity) RemoveSpeedFactor(kRootsFactor, c.entity);
            break;
        case PerkEffectCode::Kicked: --c.magicBlockers; break;
        // Releasing needs no source, unlike the order given in Apply.
        case PerkEffectCode::Taunted:
            if (c.entity && Death::IsEntityAlive(c.entity)) ReleaseFromOrders(c.entity);
            break;
        case PerkEffectCode::Petrify:
        case PerkEffectCode::Stun: Unlock(c); break;
        // The reciprocal restores the radius: a perk that doubled it with 2 now scales by 0.5.
        // This too relies on the lower clamp of 0.01 in ReadEffect.
        case PerkEffectCode::Visor:
            if (c.visor) c.visor->ScaleRadius(1.0f / v);
            break;
        case PerkEffectCode::Fx:
            if (c.entity) {
                HideFx(c, e.Text(), HeadBone());
                HideFx(c, e.second, RootBone());
            }
            break;
        default: break;
    }
}

// Calls act with the slot number and effect of each slot in force, in slot order. The mask is
// tested just before each call, so a later slot that act switches off is skipped.
template <class Act>
void ForEachActive(const PerkInstance& instance, Act act) {
    const PerkDescription& d = instance.GetDescription();
    for (int i = 0; i < PerkDescription::MAX_EFFECTS; ++i)
        if (instance.IsEffectActive(i)) act(i, d.effects[static_cast<std::size_t>(i)]);
}

}  // namespace

PerkApplyContext::PerkApplyContext(EffectorParams& cash, int& magicBlockers, int& aiLock, xEntity::eEntity* entity,
                                   xEntity::eEntity* source)
    : cash(cash), magicBlockers(magicBlockers), aiLock(aiLock), entity(entity), source(source) {
    // Without a unit none of the lookups run, which leaves the statistics and counters passed by
    // reference.
    if (!entity) return;
    // Health is looked up only for a unit alive at this moment, so ChangeHealth does nothing
    // through a context built for a dead one.
    if (Death::IsEntityAlive(entity)) health = xEntity::Extender<Health>(entity);
    mana = Mana::Find(entity);
    death = GetUnitDeath(entity);
    behaviour = AI::FindBehaviour(entity);
    visor = FogVisor::FromEntity(entity);
}

// Only slots in the current mask are applied, so immunities must have been worked out with
// ApplyPerkImmunities beforehand.
void ApplyPerkEffects(const PerkInstance& instance, PerkApplyContext& context) {
    ForEachActive(instance, [&](int, const PerkEffect& e) { Apply(e, context); });
}

// Goes by the mask as it is now. An effect disabled after it was applied would be passed over here
// and stay on the unit, so the mask should not change between the two calls.
void RemovePerkEffects(const PerkInstance& instance, PerkApplyContext& context) {
    ForEachActive(instance, [&](int, const PerkEffect& e) { Remove(e, context); });
}

// Clears bits in the target's mask according to the holder's active immunities. The holder and
// both descriptions are only read, so other instances of the target's perk keep their effects.
void ApplyPerkImmunities(PerkInstance& target, const PerkInstance& holder) {
    const PerkDescription& t = target.GetDescription();
    auto disableAllOf = [&](PerkEffectCode code) {
        for (int i = 0; i < PerkDescription::MAX_EFFECTS; ++i)
            if (target.IsEffectActive(i) && t.effects[static_cast<std::size_t>(i)].code == code) target.DisableEffect(i);
    };
    ForEachActive(holder, [&](int, const PerkEffect& e) {
        switch (e.code) {
            case PerkEffectCode::Imunity2Perks:
                // With a kind named, only the target's effects of that kind go; with none, the
                // whole perk is disabled.
                if (const eTag* kind = e.NamedKind()) {
                    for (int i = 0; i < PerkDescription::MAX_EFFECTS; ++i)
                        if (target.IsEffectActive(i) && t.effects[static_cast<std::size_t>(i)].kind == *kind)
                            target.DisableEffect(i);
                } else {
                    target.DisableAll();
                }
                break;
            // Of all the kinds, this immunity covers only Taunted.
            case PerkEffectCode::Imunity2Specials: disableAllOf(PerkEffectCode::Taunted); break;
            case PerkEffectCode::Imunity2Knockback: disableAllOf(PerkEffectCode::Knockback); break;
            case PerkEffectCode::Imunity2Tags:
                // An empty tag would equal the text of a "tagname" effect that has none, so it is
                // ignored.
                if (e.Text().empty()) break;
                for (int i = 0; i < PerkDescription::MAX_EFFECTS; ++i) {
                    const PerkEffect& te = t.effects[static_cast<std::size_t>(i)];
                    // One shared tag disables the whole perk. If the holder names "poison" and the
                    // target has a "tagname" of "poison" beside a health change of -5, both slots
                    // go. A "tagname" slot already switched off no longer matches.
                    if (target.IsEffectActive(i) && te.code == PerkEffectCode::TagName && te.Text() == e.Text()) {
                        target.DisableAll();
                        break;
                    }
                }
                break;
            default: break;
        }
    });
}

}  // namespace Game
