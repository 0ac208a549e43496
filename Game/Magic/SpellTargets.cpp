/*
 * Judges whether a kingdom's spell may act on an entity. IsValidTargetForKingdom runs a chain of
 * refusals, first on the class filter and the entity's state, then on the diplomatic relation,
 * which RelationFits compares with the target kind.
 */
#include "Game/Magic/SpellTargets.h"

#include "Game/Death/Death.h"
#include "Game/Diplomacy/Diplomacy.h"
#include "Game/EntitySelect/EntitiesInArea.h"
#include "Game/FogOfWar/FogOfWar.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Units/Unit.h"

namespace Game {

namespace {

bool RelationFits(int target, int relation, const xEntity::eEntity* entity) {
    using namespace Diplomacy;
    switch (target) {
        case Magic::ST_ENEMY: return relation == ENEMY;
        case Magic::ST_FRIEND: return relation == ALLY || relation == SAME;
        case Magic::ST_CASTER: return relation == SAME;
        // Death is tested here because the caller's alive test lets grave spells pass.
        case Magic::ST_GRAVE: return (relation == ALLY || relation == SAME) && Death::IsDeadWithGrave(entity);
        default: return false;
    }
}

}  // namespace

bool IsValidTargetForKingdom(const xEntity::eEntity* entity, const KingdomDescriptor& kingdom, int target,
                             const Magic::Spell::ClassList& filter) {
    // Null needs its own test, since PassesClassFilter answers true for it.
    if (!entity || !Magic::PassesClassFilter(filter, entity)) return false;
    if (target != Magic::ST_GRAVE && !Death::IsEntityAlive(entity)) return false;
    const Kingdoms* kingdoms = Kingdoms::Get();
    if (const Kingdom* caster = kingdoms ? kingdoms->FindKingdom(kingdom) : nullptr)
        if (FogOfWar::IsEntityHidden(entity, *caster)) return false;
    if (const Unit* unit = Unit::FromEntity(entity); unit && unit->IsInBuilding()) return false;
    // This exit comes before the nationality lookup, so an entity without a nationality can still
    // be the target of such a spell.
    if (target == Magic::ST_ANY) return true;
    const EntityNationality* nationality = EntityNationality::Find(entity);
    if (!nationality) return false;
    try {
        // The relation is read from the entity's kingdom towards the caster's.
        return RelationFits(target, Diplomacy::GetRelation(nationality->GetFatherland(), kingdom).value, entity);
    } catch (const Diplomacy::EKingdomNotFound&) {
        // A kingdom outside the mission's diplomacy is nobody's friend or enemy.
        return false;
    }
}

namespace Magic {

bool PassesClassFilter(const Spell::ClassList& filter, const xEntity::eEntity* entity) {
    EntityClassFilter classes;
    for (const eTag& tag : filter) classes.Add(tag);
    return HasAnyEntityClass(classes, entity);
}

}  // namespace Magic

}  // namespace Game
