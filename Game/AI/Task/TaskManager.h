#pragma once
// The holder of one current task (not owned: a behaviour's prototype or a container's embedded
// subtask). A behaviour is the manager at the top; every task is one too, so tasks nest.
//
//     manager.SetCurrentTask(&walk);   // activates it
//     manager.ResetCurrentTask();      // deactivates it
//
// ChooseBestProposal asks several prototypes for proposals and keeps the best.
#include <memory>
#include <utility>
#include <vector>

#include "Game/AI/Task/Success.h"
#include "engine/core/String.h"

namespace xEntity {
class eEntity;
class eNotify;
}  // namespace xEntity

namespace Game::AI {

class Task;
class StaticParams;

// The name of a manager or task that has no display name of its own.
inline constexpr const char* EMPTY_TASK_NAME = "Empty task name ...";

class TaskManager {
public:
    TaskManager() = default;
    virtual ~TaskManager() = default;
    TaskManager(const TaskManager&) = delete;
    TaskManager& operator=(const TaskManager&) = delete;

    virtual string GetName() const { return EMPTY_TASK_NAME; }

    Task* GetCurrentTask() const { return m_currentTask; }
    // Makes the task current and activates it. A current task that is still active is reported
    // and stopped first (it would otherwise run on unseen). Null is reported and ignored.
    void SetCurrentTask(Task* task);
    // Deactivates the current task, if any, and clears it.
    void ResetCurrentTask();
    // Makes the task current as it is, without activating it (a loaded task keeps its saved state).
    void RestoreCurrentTask(Task* task) { m_currentTask = task; }
    void NotifyCurrentTask(xEntity::eNotify& notify);
    // The name of the innermost active task that has one, else this manager's.
    string GetCurrentTaskName() const;

    using Candidates = std::vector<std::pair<const StaticParams*, Task*>>;
    // The best proposal of the prototypes, asked in list order (ties keep the earliest, losers are
    // deleted at once), and the index of its pair; null (index untouched) when none proposes.
    static std::unique_ptr<Success> ChooseBestProposal(const Candidates& candidates, int& index);

protected:
    // The entity named in messages about this manager (the owner of a task or a behaviour).
    virtual const xEntity::eEntity* ManagerOwner() const = 0;

private:
    Task* m_currentTask = nullptr;
};

}  // namespace Game::AI
