#pragma once
// The default task "go_safety_building": one building among the entities carrying the target tag
// is drawn for the whole list, and every unit is sent to shelter in it.
#include "Game/Spawn/Tasks/DefaultAITask.h"
#include "engine/core/String.h"

namespace Game {

class GoSafetyBuildingDefaultAItask : public RegisteredDefaultAITask<GoSafetyBuildingDefaultAItask, DefaultAITask::GO_SAFETY_BUILDING> {
public:
    void DDA_Handle() override;
    void ApplyAll(const std::vector<xEntity::eEntity*>& units) override;

    void SetTargetTag(const string& tag) { m_targetTag = tag; }

private:
    string m_targetTag;
};

}  // namespace Game
