#pragma once
// The default task "attack": the entities carrying the target tag are spread over the units as
// their targets, by one assignment for the whole list.
#include "Game/Spawn/Tasks/DefaultAITask.h"
#include "engine/core/String.h"

namespace Game {

class AttackEntityDefaultAITask : public RegisteredDefaultAITask<AttackEntityDefaultAITask, DefaultAITask::ATTACK> {
public:
    void DDA_Handle() override;
    void ApplyAll(const std::vector<xEntity::eEntity*>& units) override;

    const string& GetTargetTag() const { return m_targetTag; }
    void SetTargetTag(const string& tag) { m_targetTag = tag; }

private:
    string m_targetTag;
};

}  // namespace Game
