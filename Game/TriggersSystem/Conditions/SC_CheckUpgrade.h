#pragma once
// "Building upgrade": whether a kingdom owns enough buildings that have reached an upgrade level,
// optionally inside a mission zone. The buildings are chosen by "type":
//   raw (0)  Building, Upgrade, Count, Zone, Kingdom  "B: b; U: 1; C: 1; K: k"  {sc_building_upgrade_class "b" 1 1 "z" "k"}
//   tag (1)  Tag, Upgrade, Count, Zone, Kingdom       "T: t; U: 1; C: 1; K: k"  {sc_building_upgrade_tag "t" 1 1 "z" "k"}
//
// The atoms walk the candidates (the tagged entities, or the building observer's buildings of the
// type) in order; each inside the zone (a zone no mission zone has restricts nothing) with a
// building, a nationality and an upgrades extender is tested: it matches when its fatherland is
// the kingdom, its upgrade level is at least Upgrade - 1 (1 takes the base) and no upgrade of it is
// under construction. The answer is true as soon as the matches equal Count (Count 0: at the
// first such candidate); false after the last. An empty building type or tag leaves the error
// value.
#include "Game/TriggersSystem/Conditions/ConditionParams.h"
#include "Game/TriggersSystem/Conditions/TermAtom.h"
#include "Game/TriggersSystem/SC_TypeBase.h"
#include "Game/TriggersSystem/SC_VariantItem.h"

namespace Game::TriggerSystem {

enum SC_UpgradeType : int { UPGRADE_RAW = 0, UPGRADE_TAG = 1 };

// The name table, made known when the family registers.
void SetCheckUpgradeNames();

inline constexpr char BUILDING_UPGRADE_CLASS_ATOM[] = "sc_building_upgrade_class";
inline constexpr char BUILDING_UPGRADE_TAG_ATOM[] = "sc_building_upgrade_tag";

class SC_CheckUpgradeTypeClass
    : public SC_Variant<BUILDING_UPGRADE_CLASS_ATOM,
                        TriggerParams<ConditionParams::Building, ConditionParams::Upgrade, ConditionParams::Count,
                                      ConditionParams::Zone, ConditionParams::Kingdom>> {
public:
    void Describe(string& label) override;
};

class SC_CheckUpgradeTypeTag
    : public SC_Variant<BUILDING_UPGRADE_TAG_ATOM, TriggerParams<ConditionParams::Tag, ConditionParams::Upgrade, ConditionParams::Count,
                                                                 ConditionParams::Zone, ConditionParams::Kingdom>> {
public:
    void Describe(string& label) override;
};

class SC_CheckUpgrade : public SC_VariantItem<xHelper::eScriptTerm> {
public:
    SC_CheckUpgrade();
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
};

class eAtom_sc_building_upgrade_class : public TermAtom<BUILDING_UPGRADE_CLASS_ATOM, 5> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_building_upgrade_tag : public TermAtom<BUILDING_UPGRADE_TAG_ATOM, 5> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem
