#pragma once
// The default task "none": the unit gets no order.
#include "Game/Spawn/Tasks/DefaultAITask.h"

namespace Game {

class EmptyDefaultAITask : public RegisteredDefaultAITask<EmptyDefaultAITask, DefaultAITask::NONE> {
public:
    void ApplyAll(const std::vector<xEntity::eEntity*>&) override {}
};

}  // namespace Game
