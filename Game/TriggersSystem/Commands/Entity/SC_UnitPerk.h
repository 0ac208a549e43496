#pragma once
// "Unit perk": applies a perk to units (mode "add"; a unit that has it already has its duration
// restarted) or removes the unit's first instance of it ("remove"), through each unit's RPG
// module; units without one are passed over and nothing is reported. The units, by "type"
// (UnitChangeCommand.h), with "; P: " and the perk closing each label:
//   {sc_unit_perk_class <mode> "u1 u2" "k" "z" "p"}  type by type as listed (a type listed twice
//                                                   changes its units twice), the kingdom's units
//                                                   of the type within the zone - with an empty
//                                                   Kingdom every kingdom's, kingdom by kingdom
//   {sc_unit_perk_tag <mode> "t" "z" "p"}   {sc_unit_perk_name <mode> "n" "z" "p"}
//   {sc_unit_perk_zone <mode> "z" "k" "p"}
#include "Game/TriggersSystem/Commands/Entity/UnitChangeCommand.h"

namespace Game::TriggerSystem {

enum SC_UnitPerkType : int {};
enum SC_UnitPerkModeType : int { UNIT_PERK_ADD = 0, UNIT_PERK_REMOVE = 1 };

// The name tables, made known when the family registers.
void SetUnitPerkNames();

inline constexpr char UNIT_PERK_CLASS_ATOM[] = "sc_unit_perk_class";
inline constexpr char UNIT_PERK_TAG_ATOM[] = "sc_unit_perk_tag";
inline constexpr char UNIT_PERK_NAME_ATOM[] = "sc_unit_perk_name";
inline constexpr char UNIT_PERK_ZONE_ATOM[] = "sc_unit_perk_zone";

struct UnitPerkFamily {
    using Type = SC_UnitPerkType;
    static constexpr const char* CLASS_ATOM = UNIT_PERK_CLASS_ATOM;
    static constexpr const char* TAG_ATOM = UNIT_PERK_TAG_ATOM;
    static constexpr const char* NAME_ATOM = UNIT_PERK_NAME_ATOM;
    static constexpr const char* ZONE_ATOM = UNIT_PERK_ZONE_ATOM;
    using Mode = DDATemplatedParam<SC_UnitPerkModeType, ParamNameGenerated_Modename>;
    using Units = EntityParams::Units;
    using Thing = EntityParams::Perk;
    static constexpr const char* THING_LABEL = "; P: ";
    // Mode 0 adds the perk, 1 removes it.
    static void Change(xEntity::eEntity* unit, int mode, const string& perk);
};

using SC_UnitPerkTypeClass = SC_UnitChangeTypeClass<UnitPerkFamily>;
using SC_UnitPerkTypeTag = SC_UnitChangeTypeTag<UnitPerkFamily>;
using SC_UnitPerkTypeName = SC_UnitChangeTypeName<UnitPerkFamily>;
using SC_UnitPerkTypeZone = SC_UnitChangeTypeZone<UnitPerkFamily>;

class SC_UnitPerk : public SC_UnitChangeCommand<UnitPerkFamily> {
public:
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
};

class eAtom_sc_unit_perk_tag : public UnitChangeTagAtom<UnitPerkFamily> {};
class eAtom_sc_unit_perk_name : public UnitChangeNameAtom<UnitPerkFamily> {};
class eAtom_sc_unit_perk_zone : public UnitChangeZoneAtom<UnitPerkFamily> {};

class eAtom_sc_unit_perk_class : public CommandAtom<UNIT_PERK_CLASS_ATOM, int, string, string, string, string> {
    void Perform(const int& mode, const string& units, const string& kingdom, const string& zone, const string& perk) override;
};

}  // namespace Game::TriggerSystem
