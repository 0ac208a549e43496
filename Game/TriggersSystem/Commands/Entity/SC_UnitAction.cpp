/*
 * Adds a unit action to units or removes it. The class atom selects its units here, while the tag,
 * name and zone atoms come from the shared unit-change templates; the class atom hands
 * UnitActionFamily::Change to ChangeUnits as the step to run on its units.
 */
#include "Game/TriggersSystem/Commands/Entity/SC_UnitAction.h"

#include "Game/TriggersSystem/ScriptTargets.h"
#include "Game/Units/Actions/ActionManager.h"

namespace Game::TriggerSystem {

void SetUnitActionNames() {
    xEnumWithNames::eTable<SC_UnitActionType>::Set(UnitChangeTypeNames());
    xEnumWithNames::eTable<SC_UnitActionModeType>::Set(UnitChangeModeNames());
}

void UnitActionFamily::Change(xEntity::eEntity* unit, int mode, const string& action) {
    UnitActions::ActionManager* actions = UnitActions::ActionManager::FromEntity(unit);
    if (!actions) return;
    // A mode other than add or remove matches neither branch and leaves the unit as it is.
    if (mode == UNIT_ACTION_ADD)
        actions->AddAction(eTag(action));
    else if (mode == UNIT_ACTION_REMOVE)
        actions->RemoveAction(eTag(action));
}

SC_UnitAction::eInfo& SC_UnitAction::Info() {
    static eInfo info("Unit action", []() -> xHelper::eScriptCommand* { return new SC_UnitAction; });
    return info;
}

void eAtom_sc_unit_action_class::Perform(const int& mode, const string& unit, const string& kingdom, const string& zone,
                                         const string& action) {
    // Leaves before any search, so an empty kingdom is never taken to mean every kingdom.
    if (kingdom.empty() || unit.empty()) return;
    ScriptTargets units(Repeats::Kept);
    units.AddUnitsOfTypes({xEntity::xRaw::eId(unit)}, kingdom, FindZoneArgument(zone));
    ChangeUnits(&UnitActionFamily::Change, mode, units, action);
}

}  // namespace Game::TriggerSystem
