#pragma once
// "Unit action": gives units a unit action (mode "add") or takes it away ("remove") - by its id,
// in each unit's action manager, which refuses an action it has, one the data base lacks, or a
// 21st; removing one the unit lacks changes nothing. Units without an action manager are passed
// over; nothing is reported. The units, by "type" (UnitChangeCommand.h), with "; A: " and the
// action closing each label:
//   {sc_unit_action_class <mode> "unit" "k" "z" "a"}  the kingdom's units of the one type within
//                                                    the zone; an empty Kingdom or Unit: none
//   {sc_unit_action_tag <mode> "t" "z" "a"}   {sc_unit_action_name <mode> "n" "z" "a"}
//   {sc_unit_action_zone <mode> "z" "k" "a"}
#include "Game/TriggersSystem/Commands/Entity/UnitChangeCommand.h"
#include "Game/Units/Actions/ActionsDB.h"

namespace Game::TriggerSystem {

enum SC_UnitActionType : int {};
enum SC_UnitActionModeType : int { UNIT_ACTION_ADD = 0, UNIT_ACTION_REMOVE = 1 };

// The name tables, made known when the family registers.
void SetUnitActionNames();

inline constexpr char UNIT_ACTION_CLASS_ATOM[] = "sc_unit_action_class";
inline constexpr char UNIT_ACTION_TAG_ATOM[] = "sc_unit_action_tag";
inline constexpr char UNIT_ACTION_NAME_ATOM[] = "sc_unit_action_name";
inline constexpr char UNIT_ACTION_ZONE_ATOM[] = "sc_unit_action_zone";

struct UnitActionFamily {
    using Type = SC_UnitActionType;
    static constexpr const char* CLASS_ATOM = UNIT_ACTION_CLASS_ATOM;
    static constexpr const char* TAG_ATOM = UNIT_ACTION_TAG_ATOM;
    static constexpr const char* NAME_ATOM = UNIT_ACTION_NAME_ATOM;
    static constexpr const char* ZONE_ATOM = UNIT_ACTION_ZONE_ATOM;
    using Mode = DDATemplatedParam<SC_UnitActionModeType, ParamNameGenerated_Modename>;
    using Units = EntityParams::Unit;
    using Thing = DDATemplatedSelectParam<string, ParamNameGenerated_Actionname, &Game::UnitActions::GetAllUnitActions>;
    static constexpr const char* THING_LABEL = "; A: ";
    // Mode 0 adds the action, 1 removes it; the answers are not used.
    static void Change(xEntity::eEntity* unit, int mode, const string& action);
};

using SC_UnitActionTypeClass = SC_UnitChangeTypeClass<UnitActionFamily>;
using SC_UnitActionTypeTag = SC_UnitChangeTypeTag<UnitActionFamily>;
using SC_UnitActionTypeName = SC_UnitChangeTypeName<UnitActionFamily>;
using SC_UnitActionTypeZone = SC_UnitChangeTypeZone<UnitActionFamily>;

class SC_UnitAction : public SC_UnitChangeCommand<UnitActionFamily> {
public:
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
};

class eAtom_sc_unit_action_tag : public UnitChangeTagAtom<UnitActionFamily> {};
class eAtom_sc_unit_action_name : public UnitChangeNameAtom<UnitActionFamily> {};
class eAtom_sc_unit_action_zone : public UnitChangeZoneAtom<UnitActionFamily> {};

class eAtom_sc_unit_action_class : public CommandAtom<UNIT_ACTION_CLASS_ATOM, int, string, string, string, string> {
    void Perform(const int& mode, const string& unit, const string& kingdom, const string& zone, const string& action) override;
};

}  // namespace Game::TriggerSystem
