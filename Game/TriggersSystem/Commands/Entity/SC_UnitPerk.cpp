/*
 * Supplies what is particular to perks for the shared unit-change templates:
 * UnitPerkFamily::Change alters one unit, and the class atom gathers its own targets and sends
 * them through ChangeUnits with Change as the callback.
 */
#include "Game/TriggersSystem/Commands/Entity/SC_UnitPerk.h"

#include "Game/RPG/RPGModule.h"
#include "Game/TriggersSystem/ScriptTargets.h"

namespace Game::TriggerSystem {

void SetUnitPerkNames() {
    xEnumWithNames::eTable<SC_UnitPerkType>::Set(UnitChangeTypeNames());
    xEnumWithNames::eTable<SC_UnitPerkModeType>::Set(UnitChangeModeNames());
}

void UnitPerkFamily::Change(xEntity::eEntity* unit, int mode, const string& perk) {
    RPGModule* rpg = RPGModule::FromEntity(unit);
    if (!rpg) return;
    if (mode == UNIT_PERK_ADD)
        rpg->AddPerk(eTag(perk));
    else if (mode == UNIT_PERK_REMOVE)
        rpg->RemovePerk(eTag(perk));
}

SC_UnitPerk::eInfo& SC_UnitPerk::Info() {
    static eInfo info("Unit perk", []() -> xHelper::eScriptCommand* { return new SC_UnitPerk; });
    return info;
}

void eAtom_sc_unit_perk_class::Perform(const int& mode, const string& units, const string& kingdom, const string& zone,
                                       const string& perk) {
    // Repeats are kept in the type list and in the targets alike: with units "a a", every unit of
    // type a goes through Change twice.
    ScriptTargets targets(Repeats::Kept);
    targets.AddUnitsOfTypes(ParseRawTypes(units, Repeats::Kept), kingdom, FindZoneArgument(zone));
    ChangeUnits(&UnitPerkFamily::Change, mode, targets, perk);
}

}  // namespace Game::TriggerSystem
