/*
 * Turns a task status into its saved name and back through one name array indexed by status value,
 * so the array must keep the enum's order.
 */
#include "Game/AI/Task/TaskStatus.h"

#include <map>

namespace Game::AI {

namespace {
const char* const NAMES[] = {"idle", "working", "done", "failed"};
}

const char* TaskStatusName(TaskStatus status) {
    return status >= TASK_IDLE && status <= TASK_FAILED ? NAMES[status] : NAMES[TASK_IDLE];
}

TaskStatus TaskStatusFromName(const string& name) {
    // Built once from NAMES, on the first call; "done" maps to 2, TASK_DONE.
    static const std::map<string, TaskStatus> byName = [] {
        std::map<string, TaskStatus> table;
        for (int status = TASK_IDLE; status <= TASK_FAILED; ++status) table[NAMES[status]] = TaskStatus(status);
        return table;
    }();
    auto found = byName.find(name);
    return found == byName.end() ? TASK_IDLE : found->second;
}

}  // namespace Game::AI
