#pragma once
// The default task "attack_in_zone": the units are sent to clear the mission zone of the name; a
// name that names no zone gives no order.
#include "Game/Spawn/Tasks/DefaultAITask.h"
#include "engine/core/String.h"

namespace Game {

class AttackInZoneDefaultAITask : public RegisteredDefaultAITask<AttackInZoneDefaultAITask, DefaultAITask::ATTACK_IN_ZONE> {
public:
    void DDA_Handle() override;
    void ApplyAll(const std::vector<xEntity::eEntity*>& units) override;

    void SetTargetZone(const string& zone) { m_targetZone = zone; }

private:
    string m_targetZone;
};

}  // namespace Game
