/*
 * Answers whether the number of living entities with a tag stands in the asked relation to a
 * value, counting afresh at each evaluation.
 */
#include "Game/TriggersSystem/Conditions/ST_TagsCount.h"

#include "Game/TriggersSystem/ScriptArguments.h"
#include "Game/TriggersSystem/ScriptCounts.h"
#include "Game/Utility/CompareByOperation.h"

namespace Game::TriggerSystem {

void ST_TagsCountParams::Describe(string& label) {
    label = "T: " + ConditionParams::AnyTag::Value() + "; O: " + ConditionParams::Operation::Value() +
            "; V: " + std::to_string(ConditionParams::Value::Value());
}

ST_TagsCount::eInfo& ST_TagsCount::Info() {
    static eInfo info("Tags count", []() -> xHelper::eScriptTerm* { return new ST_TagsCount; });
    return info;
}

int eAtom_st_tags_count::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string tag, operation;
    int value = 0;
    // Unreadable arguments leave the error value set above, not false.
    if (!ReadScriptArguments(args, tag, operation, value)) return 0;
    // The count is the left operand: 3 entities, ">=" and a value of 2 hold.
    PackVerdict(result, Utility::CompareByOperation(operation, LivingTagCount(tag), value));
    return 0;
}

}  // namespace Game::TriggerSystem
