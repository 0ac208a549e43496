/*
 * Answers whether a kingdom's city value stands in the asked relation to a whole number from the
 * script, and registers the editor item and its tunable.
 */
#include "Game/TriggersSystem/Conditions/ST_CheckCityValue.h"

#include "Game/Buildings/BuildingObserver.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/TriggersSystem/Conditions/ConditionKingdom.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "Game/TriggersSystem/ScriptArguments.h"
#include "Game/Utility/CompareByOperation.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/SetRegistry.h"

namespace Game::TriggerSystem {

ST_CheckCityValue::eInfo& ST_CheckCityValue::Info() {
    static eInfo info("Check city value", []() -> xHelper::eScriptTerm* { return new ST_CheckCityValue; });
    return info;
}

void ST_CheckCityValue::RegisterTunable() { LocalTunable(xSet::RegisterBool("zqShowBuildingValue", false)); }

int eAtom_sc_chack_city_value::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string operation;
    int value = 0;
    const Kingdom* kingdom = ReadKingdomComparison(args, operation, value);
    // The result still holds the error value here, so an unknown kingdom is not the same answer as
    // false.
    if (!kingdom) return 0;
    const float cityValue = GetCityValue(KingdomDescriptor(kingdom->GetName()));
    // The script's int is widened instead of the city value being cut, so 100.5 is compared with
    // 100.0 and keeps its fraction.
    PackVerdict(result, Utility::CompareByOperation(operation, cityValue, static_cast<float>(value)));
    return 0;
}

}  // namespace Game::TriggerSystem
