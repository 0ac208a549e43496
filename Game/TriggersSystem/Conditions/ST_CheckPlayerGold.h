#pragma once
// "Check player gold": compares a kingdom's gold, cut to a whole number, with a value. Page:
// "Kingdom", "Operation", "Value" (0 at first). Label "K: k1; O: >=; V: 100"; script text
// {st_check_player_gold "k1" ">=" 100}. A kingdom no kingdom has writes "error in trigger
// condition. Kingdom <name> not found" and leaves the error value.
#include "Game/TriggersSystem/Conditions/KingdomOperationValueParams.h"
#include "Game/TriggersSystem/Conditions/TermAtom.h"
#include "Game/TriggersSystem/SC_ParamsItem.h"

namespace Game::TriggerSystem {

inline constexpr char CHECK_PLAYER_GOLD_ATOM[] = "st_check_player_gold";

class ST_CheckGoldParams : public KingdomOperationValueParams<CHECK_PLAYER_GOLD_ATOM> {};

class ST_CheckPlayerGold : public SC_ParamsItem<ST_CheckGoldParams> {
public:
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
};

class eAtom_st_check_player_gold : public TermAtom<CHECK_PLAYER_GOLD_ATOM, 3> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem
