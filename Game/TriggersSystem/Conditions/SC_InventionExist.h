#pragma once
// "Invention exist": whether an invention is researched for at least one building of a set. The
// "type" selector ("tag" at first) chooses the set:
//   tag (0)  Invention, Tag            "I: i; T: t"   {sc_invention_exist_tag "i" "t"}
//   raw (1)  Invention, Raw, Kingdom   "P: i; B: r"   {sc_invention_exist_raw "i" "r" "k"}
// tag: the tagged entities that are buildings; raw: the building observer's buildings of the type
// whose kingdom is the one given (any kingdom when empty; each building of the type is asked its
// kingdom). Each is asked Inventions::IsInvented, which reports an invention it does not know.
#include "Game/Inventions/InventionsDB.h"
#include "Game/TriggersSystem/Conditions/ConditionParams.h"
#include "Game/TriggersSystem/Conditions/TermAtom.h"
#include "Game/TriggersSystem/SC_TypeBase.h"
#include "Game/TriggersSystem/SC_VariantItem.h"

namespace Game::TriggerSystem {

enum SC_InventionExistType : int { INVENTION_EXIST_TAG = 0, INVENTION_EXIST_RAW = 1 };

// The name table, made known when the family registers.
void SetInventionExistNames();

inline constexpr char INVENTION_EXIST_TAG_ATOM[] = "sc_invention_exist_tag";
inline constexpr char INVENTION_EXIST_RAW_ATOM[] = "sc_invention_exist_raw";

namespace InventionExistParams {
using Invention = DDATemplatedSelectParam<string, ParamNameGenerated_Inventionname, &Game::GetInventions>;
using Raw = DDATemplatedSelectParam<string, ParamNameGenerated_Rawname, &Utility::GetRawBuildings>;
}  // namespace InventionExistParams

class SC_InventionExistTag
    : public SC_Variant<INVENTION_EXIST_TAG_ATOM, TriggerParams<InventionExistParams::Invention, ConditionParams::AnyTag>> {
public:
    void Describe(string& label) override;
};

class SC_InventionExistRaw : public SC_Variant<INVENTION_EXIST_RAW_ATOM, TriggerParams<InventionExistParams::Invention, InventionExistParams::Raw,
                                                                                        ConditionParams::Kingdom>> {
public:
    void Describe(string& label) override;
};

class SC_InventionExist : public SC_VariantItem<xHelper::eScriptCondition> {
public:
    SC_InventionExist();
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
    void HandleEvent(const eEvent&) override {}
};

class eAtom_sc_invention_exist_tag : public TermAtom<INVENTION_EXIST_TAG_ATOM, 2> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_invention_exist_raw : public TermAtom<INVENTION_EXIST_RAW_ATOM, 3> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem
