#pragma once
// What a wounded unit does inside the building it is treated in (the unit fades out and is hidden
// inside): its party hears that its leader went in, its tax card is paid in and it buys rest; it
// comes out once the rest has been delivered (notification 85 sets `isComplete`), or at once when
// nothing was bought.
//
// Saved form: {base {...}} {complit}   ("complit" only while `isComplete`; an "id_rest" block of
// earlier saves is passed over)
#include "Game/AI/Tasks/UseBuildingTask/UseBuildingMovement.h"

namespace Game::AI {

class UndergoTreatmentMovement : public UseBuildingMovement {
public:
    UndergoTreatmentMovement() : UseBuildingMovement(true) {}

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;
    // Clears the unit's emotion first.
    void StartGoTo(xEntity::eEntity* unit) override;
    void OnEnter(xEntity::eEntity* unit, xEntity::eEntity* building) override;
    void OnLeave(xEntity::eEntity* unit, xEntity::eEntity* building) override;
    // Once the rest is delivered (and only then): `isComplete` is cleared for the next visit.
    bool CanLeave(xEntity::eEntity* unit, xEntity::eEntity* building) override;

    bool isComplete = false;
};

}  // namespace Game::AI
