/*
 * Counts what a kingdom owns or what carries a tag by walking the observers' lists and the tag
 * list on every call, keeping no state between calls. The two kingdom counts add a pass over
 * buildings, matched by type and fatherland, to a pass over the kingdom's unit list, where the
 * caller's predicate picks the units. A missing observer makes its own pass 0 and leaves the other
 * one standing.
 */
#include "Game/TriggersSystem/ScriptCounts.h"

#include "Game/Buildings/BuildingObserver.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Units/UnitsObserver.h"
#include "engine/entity/Entity.h"
#include "engine/entity/RawId.h"
#include "engine/entity/Tags.h"

namespace Game::TriggerSystem {

namespace {

bool HasFatherlandNamed(const xEntity::eEntity* entity, const eTag& kingdom) {
    // An entity without a nationality, or with one that has no fatherland, matches no kingdom; the
    // fatherland is read only after both checks.
    const EntityNationality* nationality = EntityNationality::Find(entity);
    return nationality && nationality->HasFatherland() && nationality->GetFatherland().GetName() == kingdom;
}

int KingdomBuildingsOfType(const eTag& kingdom, const xEntity::xRaw::eId& type) {
    const BuildingObserver* observer = BuildingObserver::Get();
    if (!observer) return 0;
    int count = 0;
    for (const xEntity::eEntity* building : observer->GetBuildings())
        if (building && building->RawId() == type && HasFatherlandNamed(building, kingdom)) ++count;
    return count;
}

template <class Accept>
int KingdomUnits(const eTag& kingdom, Accept accept) {
    const UnitsObserver* observer = UnitsObserver::Get();
    const Utility::EntitySmartVector* units = observer ? observer->Units(KingdomDescriptor(kingdom)) : nullptr;
    if (!units) return 0;
    int count = 0;
    for (const xEntity::eEntity* unit : *units)
        if (unit && accept(unit)) ++count;
    return count;
}

}  // namespace

float ClassCount(const string& kingdom, const string& entityClass) {
    const eTag owner(kingdom);
    const eTag classTag(entityClass);
    // A building matches by raw id, a unit by class tag, so the one string is turned into both.
    const int buildings = KingdomBuildingsOfType(owner, xEntity::xRaw::eId(entityClass));
    const int units = KingdomUnits(owner, [&](const xEntity::eEntity* unit) { return EntityClasses::EntityHasClass(unit, classTag); });
    return static_cast<float>(buildings + units);
}

float RawCount(const string& kingdom, const string& raw) {
    const eTag owner(kingdom);
    const xEntity::xRaw::eId type(raw);
    const int buildings = KingdomBuildingsOfType(owner, type);
    const int units = KingdomUnits(owner, [&](const xEntity::eEntity* unit) { return unit->RawId() == type; });
    return static_cast<float>(buildings + units);
}

int LivingTagCount(const string& tag) {
    int count = 0;
    for (const xEntity::eEntity* entity : xEntity::GetEntitiesByTag(eTag(tag))) {
        if (!entity || entity->Deleted()) continue;
        // The alive test reaches units only: two tagged non-units and one dead tagged unit count
        // 2.
        if (!EntityClasses::IsUnit(entity) || Death::IsEntityAlive(entity)) ++count;
    }
    return count;
}

}  // namespace Game::TriggerSystem
