/*
 * Tests whether tagged entities in a zone are on a chosen AI task. The item offers an "any" and an
 * "all" variant, which share their parameters and differ in the atom they compile to. Both atoms
 * use one tally of the entities examined and of those that match, and differ only in how they
 * judge the two numbers.
 */
#include "Game/TriggersSystem/Conditions/SC_CheckAITask.h"

#include "Game/TriggersSystem/ScriptArguments.h"
#include "Game/TriggersSystem/ScriptTargets.h"
#include "engine/entity/Tags.h"

namespace Game::TriggerSystem {

namespace {

const xEnumWithNames::ePair CHECK_AI_TYPES[] = {{"all tagged", CHECK_AI_ALL_TAGGED}, {"any tagged", CHECK_AI_ANY_TAGGED}, {nullptr, 0}};
const xEnumWithNames::ePair AI_TASK_TYPES[] = {{"protect", AI_TASK_PROTECT}, {"sleep", AI_TASK_SLEEP}, {"attack", AI_TASK_ATTACK}, {nullptr, 0}};

// With three entities examined and two matching, "any" gives true and "all" gives false.
struct AITaskTally {
    int examined = 0;
    int matching = 0;
};

// Reads the arguments and examines the tagged entities inside the zone; false when an argument
// has the wrong type (the result stays the error value).
bool TallyAITask(std::span<const xDda::eValue> args, AITaskTally& tally) {
    string tag, zoneId;
    int task = 0;
    if (!ReadScriptArguments(args, tag, task, zoneId)) return false;
    const AIChecker* checker = FindAIChecker(task);
    // A task without a checker is not an error: the tally stays at zero and both atoms give false.
    if (!checker) return true;
    const xHelper::eZone* zone = FindZoneArgument(zoneId);
    for (const xEntity::eEntity* entity : xEntity::GetEntitiesByTag(eTag(tag))) {
        // Empty slots and entities outside the zone are not examined, so they cannot spoil an
        // "all" verdict.
        if (!entity || !InZone(zone, entity)) continue;
        ++tally.examined;
        if (checker->Check(entity)) ++tally.matching;
    }
    return true;
}

}  // namespace

void SetCheckAITaskNames() {
    xEnumWithNames::eTable<SC_CheckAIType>::Set(CHECK_AI_TYPES);
    xEnumWithNames::eTable<AITaskType>::Set(AI_TASK_TYPES);
}

template <const char* Atom>
void SC_CheckAITaskType<Atom>::Describe(string& label) {
    // A task value missing from the table has no name and leaves its place in the label empty.
    const char* task = xEnumWithNames::NameOf(AI_TASK_TYPES, this->CheckAITaskParams::Task::Value());
    label = "T: " + this->ConditionParams::Tag::Value() + "; T: " + (task ? task : "") + "; Z: " + this->ConditionParams::Zone::Value();
}

// Describe is defined in this source file, so both variants have to be instantiated here for other
// files to link with them.
template class SC_CheckAITaskType<CHECK_AI_TASK_ANY_TAG_ATOM>;
template class SC_CheckAITaskType<CHECK_AI_TASK_ALL_TAG_ATOM>;

SC_CheckAITask::SC_CheckAITask() : SC_VariantItem(xEnumWithNames::eTable<SC_CheckAIType>::Get(), CHECK_AI_ANY_TAGGED) {
    Variants().Add(CHECK_AI_ANY_TAGGED, std::make_unique<SC_CheckAITaskTypeAnyTag>());
    Variants().Add(CHECK_AI_ALL_TAGGED, std::make_unique<SC_CheckAITaskTypeAllTag>());
}

SC_CheckAITask::eInfo& SC_CheckAITask::Info() {
    static eInfo info("AI task active", []() -> xHelper::eScriptTerm* { return new SC_CheckAITask; });
    return info;
}

int eAtom_sc_check_ai_task_any_tag::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    AITaskTally tally;
    if (!TallyAITask(args, tally)) return 0;
    PackVerdict(result, tally.examined > 0 && tally.matching > 0);
    return 0;
}

int eAtom_sc_check_ai_task_all_tag::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    AITaskTally tally;
    if (!TallyAITask(args, tally)) return 0;
    // The first test is needed because with nobody examined 0 equals 0, and an empty zone would
    // otherwise give true.
    PackVerdict(result, tally.examined > 0 && tally.matching == tally.examined);
    return 0;
}

}  // namespace Game::TriggerSystem
