#pragma once
// "Flag exist": whether a reward flag of a kind, among candidate entities, carries an order of a
// kingdom whose prize is at least a cost. The candidates are chosen by "type" ("tag" at first):
//   zone (0)  Flag_type, Zone, Cost, Kingdom            "F: attack; Z: z"         {sc_flag_exist_zone 0 "z" 0.0 "k"}
//   tag (1)   Flag_type, Tag, Zone, Cost, Kingdom       "F: attack; T: t; Z: z"   {sc_flag_exist_tag 0 "t" "z" 0.0 "k"}
//   raw (2)   Flag_type, Entities, Zone, Cost, Kingdom  "F: attack; R: e; Z: z"   {sc_flag_exist_raw 0 "e" "z" 0.0 "k"}
//
// Flag kinds: attack 0, explore 1, protect 2, fear 3. Explore and fear look at the entity's
// explore or fear flag; attack and protect alike at its order flag. A kingdom without an order on
// the flag has the prize -1, so cost 0 asks for an order. Candidates:
//   tag   the tagged entities, inside the zone (a zone no mission zone has: the whole map);
//   raw   per type, the kingdoms' units of the type (kingdom by kingdom), then the buildings of
//         the type, then every flag entity of the flags observer; each inside the zone when found;
//   zone  the kingdom's buildings inside the zone, then the flag entities inside it; a zone no
//         mission zone has gives false.
// An unknown kingdom, or a kind outside 0..3, gives false.
#include "Game/TriggersSystem/Conditions/ConditionParams.h"
#include "Game/TriggersSystem/Conditions/TermAtom.h"
#include "Game/TriggersSystem/SC_TypeBase.h"
#include "Game/TriggersSystem/SC_VariantItem.h"

namespace Game::TriggerSystem {

enum SC_FlagExistType : int { FLAG_EXIST_ZONE = 0, FLAG_EXIST_TAG = 1, FLAG_EXIST_RAW = 2 };
enum SC_FlagType : int { FLAG_TYPE_ATTACK = 0, FLAG_TYPE_EXPLORE = 1, FLAG_TYPE_PROTECT = 2, FLAG_TYPE_FEAR = 3 };

// The name tables, made known when the family registers.
void SetFlagExistNames();

inline constexpr char FLAG_EXIST_ZONE_ATOM[] = "sc_flag_exist_zone";
inline constexpr char FLAG_EXIST_TAG_ATOM[] = "sc_flag_exist_tag";
inline constexpr char FLAG_EXIST_RAW_ATOM[] = "sc_flag_exist_raw";

namespace FlagExistParams {
using FlagType = DDATemplatedParam<SC_FlagType, ParamNameGenerated_Flag_typename>;
using Entities = DDATemplatedSelectParam<string, ParamNameGenerated_Entitiesname, &Utility::GetRawUnitsAndBuildings>;
using Cost = DDATemplatedParam<float, ParamNameGenerated_Costname>;
}  // namespace FlagExistParams

class SC_FlagExistZone
    : public SC_Variant<FLAG_EXIST_ZONE_ATOM, TriggerParams<FlagExistParams::FlagType, ConditionParams::Zone, FlagExistParams::Cost,
                                                            ConditionParams::Kingdom>> {
public:
    void Describe(string& label) override;
};

class SC_FlagExistTag
    : public SC_Variant<FLAG_EXIST_TAG_ATOM, TriggerParams<FlagExistParams::FlagType, ConditionParams::AnyTag, ConditionParams::Zone,
                                                           FlagExistParams::Cost, ConditionParams::Kingdom>> {
public:
    void Describe(string& label) override;
};

class SC_FlagExistRaw
    : public SC_Variant<FLAG_EXIST_RAW_ATOM, TriggerParams<FlagExistParams::FlagType, FlagExistParams::Entities, ConditionParams::Zone,
                                                           FlagExistParams::Cost, ConditionParams::Kingdom>> {
public:
    void Describe(string& label) override;
};

class SC_FlagExist : public SC_VariantItem<xHelper::eScriptCondition> {
public:
    SC_FlagExist();
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
    // No validation: the mission check passes it by.
    void HandleEvent(const eEvent&) override {}
};

class eAtom_sc_flag_exist_zone : public TermAtom<FLAG_EXIST_ZONE_ATOM, 4> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_flag_exist_tag : public TermAtom<FLAG_EXIST_TAG_ATOM, 5> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_flag_exist_raw : public TermAtom<FLAG_EXIST_RAW_ATOM, 5> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem
