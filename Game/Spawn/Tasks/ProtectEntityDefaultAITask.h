#pragma once
// The default task "protect": each unit guards, within the protect radius, the entity carrying the
// target tag that stands nearest to it (straight-line distance; the first found on a tie). None
// carrying the tag: no order.
#include "Game/Spawn/Tasks/DefaultAITask.h"
#include "engine/core/String.h"

namespace Game {

class ProtectEntityDefaultAITask : public RegisteredDefaultAITask<ProtectEntityDefaultAITask, DefaultAITask::PROTECT> {
public:
    void DDA_Handle() override;
    void ApplyAll(const std::vector<xEntity::eEntity*>& units) override;

    void SetTargetTag(const string& tag) { m_targetTag = tag; }
    void SetProtectRadius(float radius) { m_protectRadius = radius; }

private:
    string m_targetTag;
    float m_protectRadius = 0.0f;
};

}  // namespace Game
