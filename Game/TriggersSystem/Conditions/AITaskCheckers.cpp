/*
 * Answers whether a unit is protecting, sleeping or attacking, through checkers picked by number.
 * Protect and sleep compare the type name of the behaviour's current task; attack asks the
 * behaviour for its mode instead, so it can hold alongside either of them.
 */
#include "Game/TriggersSystem/Conditions/AITaskCheckers.h"

#include <array>
#include <cstring>
#include <memory>

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/Tasks/ProtectEntityTask/ProtectEntityTask.h"
#include "Game/AI/Tasks/SleepTask.h"

namespace Game::TriggerSystem {

namespace {

// Each step passes null on, so an entity without a behaviour or a behaviour without a task answers
// false.
bool CurrentTaskIs(const xEntity::eEntity* entity, const char* typeName) {
    const AI::Behaviour* behaviour = entity ? AI::Behaviour::Find(entity) : nullptr;
    const AI::Task* task = behaviour ? behaviour->GetCurrentTask() : nullptr;
    return task && std::strcmp(task->GetTypeName(), typeName) == 0;
}

}  // namespace

bool ProtectTaskChecker::Check(const xEntity::eEntity* entity) const { return CurrentTaskIs(entity, AI::ProtectEntityTask::TYPE_NAME); }

bool SleepTaskChecker::Check(const xEntity::eEntity* entity) const { return CurrentTaskIs(entity, AI::SleepTask::TYPE_NAME); }

bool AgressiveTaskChecker::Check(const xEntity::eEntity* entity) const {
    const AI::Behaviour* behaviour = entity ? AI::Behaviour::Find(entity) : nullptr;
    return behaviour && behaviour->IsAttackMode();
}

const AIChecker* FindAIChecker(int task) {
    // The order must follow AITaskType, whose values index this array. The array owns the
    // checkers, so callers must not delete the result.
    static const std::array<std::unique_ptr<AIChecker>, 3> checkers = {
        std::make_unique<ProtectTaskChecker>(), std::make_unique<SleepTaskChecker>(), std::make_unique<AgressiveTaskChecker>()};
    // The range is tested before the cast, since -1 would turn into a huge index.
    return task >= 0 && task < static_cast<int>(checkers.size()) ? checkers[static_cast<std::size_t>(task)].get() : nullptr;
}

}  // namespace Game::TriggerSystem
