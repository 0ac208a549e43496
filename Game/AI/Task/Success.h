#pragma once
// A task's proposal: a scored candidate. Each task's own proposal class adds the chosen entity and
// what the task needs to start on it. The caller of Propose owns the proposal.
#include "engine/core/String.h"

namespace Game::AI {

class Success {
public:
    Success(float score, string taskId) : score(score), taskId(std::move(taskId)) {}
    virtual ~Success() = default;

    float score;
    // The registered name of the proposing task.
    string taskId;
};

}  // namespace Game::AI
