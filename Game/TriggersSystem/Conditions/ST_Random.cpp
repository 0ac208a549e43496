/*
 * Draws a number from the shared generator and answers how the script's value compares with it.
 */
#include "Game/TriggersSystem/Conditions/ST_Random.h"

#include <cstdint>

#include "Game/TriggersSystem/ScriptArguments.h"
#include "Game/Utility/CompareByOperation.h"
#include "engine/core/Random.h"

namespace Game::TriggerSystem {

void ST_RandomParams::Describe(string& label) {
    label = "R: " + std::to_string(RandomParams::MaxRndValue::Value()) + "; O: " + ConditionParams::Operation::Value() +
            "; V: " + std::to_string(ConditionParams::Value::Value());
}

ST_Random::eInfo& ST_Random::Info() {
    static eInfo info("Random", []() -> xHelper::eScriptTerm* { return new ST_Random; });
    return info;
}

int eAtom_st_random::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    int max = 0, value = 0;
    string operation;
    // Returning before the draw leaves the shared generator unmoved when the arguments cannot be
    // read.
    if (!ReadScriptArguments(args, max, operation, value)) return 0;
    // max + 1 in 32 unsigned bits: 0 only for max -1, which draws nothing.
    const std::uint32_t range = static_cast<std::uint32_t>(max) + 1u;
    // With max 99 the range is 100, and a generator value of 250 draws 50. Range 0 must skip the
    // modulo, as dividing by zero is undefined.
    const std::int64_t drawn = range == 0 ? 0 : static_cast<std::int64_t>(xRnd::randomizer->Next() % range);
    // Both sides are 64 bits wide because max -2 gives the range 4294967295, whose remainders need
    // not fit an int.
    PackVerdict(result, Utility::CompareByOperation(operation, static_cast<std::int64_t>(value), drawn));
    return 0;
}

}  // namespace Game::TriggerSystem
