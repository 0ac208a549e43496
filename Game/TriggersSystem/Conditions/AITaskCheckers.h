#pragma once
// What "AI task active" asks of one unit, one checker per kind of work (AITaskType):
//   protect (0)  its behaviour's current task is a "ProtectEntityTask"
//   sleep (1)    its behaviour's current task is a "SleepTask"
//   attack (2)   its behaviour is in attack mode, whatever its task
// A missing entity or behaviour answers no. The three checkers hold no state and are shared.
namespace xEntity {
class eEntity;
}

namespace Game::TriggerSystem {

enum AITaskType : int { AI_TASK_PROTECT = 0, AI_TASK_SLEEP = 1, AI_TASK_ATTACK = 2 };

class AIChecker {
public:
    virtual ~AIChecker() = default;
    virtual bool Check(const xEntity::eEntity* entity) const = 0;
};

class ProtectTaskChecker : public AIChecker {
public:
    bool Check(const xEntity::eEntity* entity) const override;
};

class SleepTaskChecker : public AIChecker {
public:
    bool Check(const xEntity::eEntity* entity) const override;
};

class AgressiveTaskChecker : public AIChecker {
public:
    bool Check(const xEntity::eEntity* entity) const override;
};

// The checker of the kind, or null for a value outside 0..2.
const AIChecker* FindAIChecker(int task);

}  // namespace Game::TriggerSystem
