/*
 * Runs one current task at a time for a behaviour or a container task and picks among the
 * proposals of several. SetCurrentTask stops the task it replaces before starting the new one, and
 * ResetCurrentTask stops it and leaves none. The manager holds a plain pointer and deletes no task
 * here, so a task must outlive its time as the current one.
 */
#include "Game/AI/Task/TaskManager.h"

#include "Game/AI/Task/Success.h"
#include "Game/AI/Task/Task.h"
#include "Game/EntityExtenders/EntityToString.h"
#include "engine/core/Debug.h"

namespace Game::AI {

namespace {
constexpr const char* SOURCE = "ai/TaskManager";
}

void TaskManager::SetCurrentTask(Task* task) {
    if (!task) {
        xDebug::Error(SOURCE, 20, format("%1% Expression failed: newTask != NULL") % "Incorrect set current task.");
        return;
    }
    if (m_currentTask && m_currentTask->IsActive()) {
        const string message = (format("Cannot set current task \"%1%\", another task \"%2%\" still active.") %
                                task->GetTypeName() % m_currentTask->GetTypeName())
                                   .str();
        xDebug::Error(SOURCE, 27,
                      format("%1% - %2%: expression failed: currentTask == NULL || !currentTask->IsActive()") %
                          Utility::EntityToString(m_currentTask->GetOwner()) % message);
        // Left active, the replaced task would never be told to stop.
        if (m_currentTask != task) m_currentTask->Deactivate();
    }
    // Set before Activate, so OnStart already finds the task as current. If the same task was
    // still active, Activate itself stops and restarts it.
    m_currentTask = task;
    task->Activate();
}

void TaskManager::ResetCurrentTask() {
    if (!m_currentTask) return;
    m_currentTask->Deactivate();
    m_currentTask = nullptr;
}

void TaskManager::NotifyCurrentTask(xEntity::eNotify& notify) {
    if (m_currentTask && m_currentTask->IsActive()) m_currentTask->OnNotify(notify);
}

// Follows active sub-tasks down and returns the innermost name, so a container running a walk
// reports the walk. A sub-task that answers EMPTY_TASK_NAME is not entered, and its parent's name
// is used.
string TaskManager::GetCurrentTaskName() const {
    const TaskManager* manager = this;
    for (;;) {
        const Task* task = manager->m_currentTask;
        if (!task || !task->IsActive() || task->GetCurrentTaskName() == EMPTY_TASK_NAME) break;
        manager = task;
    }
    return manager->GetName();
}

std::unique_ptr<Success> TaskManager::ChooseBestProposal(const Candidates& candidates, int& index) {
    std::unique_ptr<Success> best;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        std::unique_ptr<Success> proposal = candidates[i].second->Propose(candidates[i].first);
        // The strict comparison keeps the earlier entry on a tie: scores 40, 60, 60 give index 1.
        // Without any proposal the index is left untouched, so callers must check the result
        // first.
        if (proposal && (!best || proposal->score > best->score)) {
            best = std::move(proposal);
            index = static_cast<int>(i);
        }
    }
    return best;
}

}  // namespace Game::AI
