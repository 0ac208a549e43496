#include "Game/TriggersSystem/Conditions/ST_CheckPlayerGold.h"

#include <cmath>
#include <limits>

#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/TriggersSystem/Conditions/ConditionKingdom.h"
#include "Game/TriggersSystem/ScriptArguments.h"
#include "Game/Utility/CompareByOperation.h"
#include "engine/core/ConsoleWriter.h"

namespace Game::TriggerSystem {

namespace {

// The gold cut toward zero, held within the ints (gold is finite and never negative, but a whole
// number past the ints would not be one).
int WholeGold(float gold) {
    if (!(gold > static_cast<float>(std::numeric_limits<int>::min()))) return std::isnan(gold) ? 0 : std::numeric_limits<int>::min();
    if (gold >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(gold);
}

}  // namespace

ST_CheckPlayerGold::eInfo& ST_CheckPlayerGold::Info() {
    static eInfo info("Check player gold", []() -> xHelper::eScriptTerm* { return new ST_CheckPlayerGold; });
    return info;
}

int eAtom_st_check_player_gold::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string operation;
    int value = 0;
    const Kingdom* kingdom = ReadKingdomComparison(args, operation, value);
    if (!kingdom) return 0;
    PackVerdict(result, Utility::CompareByOperation(operation, WholeGold(kingdom->Get(TreasureKeeper::MONEY)), value));
    return 0;
}

}  // namespace Game::TriggerSystem
