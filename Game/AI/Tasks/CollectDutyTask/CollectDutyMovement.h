#pragma once
// What a tax collector does at a building's door (it stays visible and is never counted inside):
// on arriving it empties the building's cash machine onto its tax card; it may leave at once; on
// leaving it shows the coin effect at its head and queues the voice "collect_duty", or warns
// "Put to taxer card failed." when the machine gave nothing.
//
// Saved form: {base {...}} {taxcollection false}
#include "Game/AI/Tasks/UseBuildingTask/UseBuildingMovement.h"

namespace Game::AI {

class CollectDutyMovement : public UseBuildingMovement {
public:
    CollectDutyMovement() : UseBuildingMovement(false) {}

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;
    void OnEnter(xEntity::eEntity* unit, xEntity::eEntity* building) override;
    void OnLeave(xEntity::eEntity* unit, xEntity::eEntity* building) override;

    // Money was taken from the building and not yet shown.
    bool taxCollection = false;
};

}  // namespace Game::AI
