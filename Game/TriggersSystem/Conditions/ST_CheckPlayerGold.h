#pragma once
// "Check player gold": compares a kingdom's gold, cut to a whole number, with a value. Page:
// "Kingdom", "Operation", "Value" (0 at first). Label "K: k1; O: >=; V: 100"; script text
// {st_check_player_gold "k1" ">=" 100}. A kingdom no kingdom has writes "error in trigger
// condition. Kingdom <name> not found" and leaves the error value.
#include "Game/TriggersSystem/Conditions/ConditionParams.h"
#include "Game/TriggersSystem/Conditions/TermAtom.h"
#include "Game/TriggersSystem/SC_Item.h"
#include "Game/TriggersSystem/SC_TypeBase.h"
#include "engine/scene/ScriptItems.h"

namespace Game::TriggerSystem {

inline constexpr char CHECK_PLAYER_GOLD_ATOM[] = "st_check_player_gold";

class ST_CheckGoldParams
    : public SC_Variant<CHECK_PLAYER_GOLD_ATOM, ConditionParams::KingdomOperationValue> {
public:
    void Describe(string& label) override;
};

class ST_CheckPlayerGold : public SC_Item<xHelper::eScriptTerm> {
public:
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }

    ST_CheckGoldParams& Params() { return m_params; }
    string DDA_Export() const override;
    void Store(xHelper::eCompiler& compiler) override { m_params.Store(compiler); }

protected:
    void HandleFields() override { m_params.HandleParams(); }

private:
    ST_CheckGoldParams m_params;
};

class eAtom_st_check_player_gold : public TermAtom<CHECK_PLAYER_GOLD_ATOM, 3> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem
