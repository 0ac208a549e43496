#pragma once
// "Check level": whether units have reached an experience level. By "type":
//   name (0)  Name, Level           "U: n; C: 1"         {sc_check_level_name "n" 1}
//   tag (1)   Tag, Level            "T: t; C: 1"         {sc_check_level_tag "t" 1}
//   raw (2)   Unit, Level, Kingdom  "U: u; C: 1; K: k"   {sc_check_level_raw "u" 1 "k"}
// name: the named entity's level is at least Level; tag: some tagged entity's is; raw: some unit
// of that type among the kingdom's units (the unit observer's list of that kingdom) has it.
// Entities without a level extender count for nothing.
#include "Game/TriggersSystem/Conditions/ConditionParams.h"
#include "Game/TriggersSystem/Conditions/TermAtom.h"
#include "Game/TriggersSystem/SC_TypeBase.h"
#include "Game/TriggersSystem/SC_VariantItem.h"

namespace Game::TriggerSystem {

enum SC_LevelType : int { LEVEL_NAME = 0, LEVEL_TAG = 1, LEVEL_RAW = 2 };

// The name table, made known when the family registers.
void SetCheckLevelNames();

inline constexpr char CHECK_LEVEL_NAME_ATOM[] = "sc_check_level_name";
inline constexpr char CHECK_LEVEL_TAG_ATOM[] = "sc_check_level_tag";
inline constexpr char CHECK_LEVEL_RAW_ATOM[] = "sc_check_level_raw";

class SC_CheckLevelTypeName
    : public SC_Variant<CHECK_LEVEL_NAME_ATOM, TriggerParams<ConditionParams::Name, ConditionParams::Level>> {
public:
    void Describe(string& label) override;
};

class SC_CheckLevelTypeTag : public SC_Variant<CHECK_LEVEL_TAG_ATOM, TriggerParams<ConditionParams::Tag, ConditionParams::Level>> {
public:
    void Describe(string& label) override;
};

class SC_CheckLevelTypeRaw
    : public SC_Variant<CHECK_LEVEL_RAW_ATOM, TriggerParams<ConditionParams::Unit, ConditionParams::Level, ConditionParams::Kingdom>> {
public:
    void Describe(string& label) override;
};

class SC_CheckUnitLevel : public SC_VariantItem<xHelper::eScriptTerm> {
public:
    SC_CheckUnitLevel();
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
};

class eAtom_sc_check_level_name : public TermAtom<CHECK_LEVEL_NAME_ATOM, 2> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_check_level_tag : public TermAtom<CHECK_LEVEL_TAG_ATOM, 2> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_check_level_raw : public TermAtom<CHECK_LEVEL_RAW_ATOM, 3> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem
