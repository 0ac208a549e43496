#pragma once
// "Check city value": compares a kingdom's city value (the building values of its buildings and
// of the upgrade levels they reached) with a value, as floats. Page: "Kingdom", "Operation",
// "Value" (the gold check's list). Label "K: k1; O: >=; V: 100"; script text
// {sc_chack_city_value "k1" ">=" 100}. An unknown kingdom writes "error in trigger condition.
// Kingdom <name> not found" and leaves the error value.
//
// "zqShowBuildingValue" (bool, false), registered with it, switches nothing.
#include "Game/TriggersSystem/Conditions/KingdomOperationValueParams.h"
#include "Game/TriggersSystem/Conditions/TermAtom.h"
#include "Game/TriggersSystem/SC_ParamsItem.h"

namespace Game::TriggerSystem {

inline constexpr char CHECK_CITY_VALUE_ATOM[] = "sc_chack_city_value";

class SC_CheckCityValueParams : public KingdomOperationValueParams<CHECK_CITY_VALUE_ATOM> {};

class ST_CheckCityValue : public SC_ParamsItem<SC_CheckCityValueParams> {
public:
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
    // The tunable "zqShowBuildingValue".
    static void RegisterTunable();
};

class eAtom_sc_chack_city_value : public TermAtom<CHECK_CITY_VALUE_ATOM, 3> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem
