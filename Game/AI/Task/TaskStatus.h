#pragma once
// A task's state: idle until it starts, then what its last step answered. The names are the saved
// form ("idle" is never saved).
#include "engine/core/String.h"

namespace Game::AI {

enum TaskStatus : int { TASK_IDLE = 0, TASK_WORKING = 1, TASK_DONE = 2, TASK_FAILED = 3 };

// "idle", "working", "done", "failed"; "idle" for a value outside them.
const char* TaskStatusName(TaskStatus status);
// The status of a name; a name that is none of the four (a damaged save) is idle.
TaskStatus TaskStatusFromName(const string& name);

}  // namespace Game::AI
