/*
 * Gathers units by tag, name or kingdom and applies one change function to them. Each selector
 * fills its own ScriptTargets and passes it to ChangeUnits, so nothing is remembered between
 * calls.
 */
#include "Game/TriggersSystem/Commands/Entity/UnitChangeSelection.h"

#include "Game/TriggersSystem/ScriptTargets.h"

namespace Game::TriggerSystem {

void ChangeUnits(UnitChange change, int mode, const ScriptTargets& units, const string& thing) {
    units.ForEach([&](xEntity::eEntity* unit) { change(unit, mode, thing); });
}

void ChangeTaggedUnits(UnitChange change, int mode, const string& tag, const string& zone, const string& thing) {
    ScriptTargets units(Repeats::Kept);
    units.AddTagged(tag, FindZoneArgument(zone));
    ChangeUnits(change, mode, units, thing);
}

void ChangeNamedUnit(UnitChange change, int mode, const string& name, const string& zone, const string& thing) {
    ScriptTargets units(Repeats::Kept);
    units.AddNamed(name, FindZoneArgument(zone));
    ChangeUnits(change, mode, units, thing);
}

void ChangeKingdomUnitsInZone(UnitChange change, int mode, const string& zone, const string& kingdom, const string& thing) {
    // Here a missing zone must stop the call, whereas the tag and name selectors pass the null on
    // as no restriction; going on would reach the kingdom's units everywhere.
    const xHelper::eZone* within = FindZoneArgument(zone);
    if (!within || kingdom.empty()) return;
    ScriptTargets units(Repeats::Kept);
    units.AddUnits(kingdom, within);
    ChangeUnits(change, mode, units, thing);
}

}  // namespace Game::TriggerSystem
