#pragma once
// What a unit paying in does at the building (the unit fades out and is hidden inside): a caravan
// closes the orders of its reward flag and sounds its arrival as it starts to go in, every payer
// queues the voice "pay_duty"; inside, everything on its tax card goes into the building's cash
// machine. A payer that lives on (`isDie` clear) buys a healing stay when it is hurt and comes out
// once the stay is delivered (notification 85 sets `isComplete`); one with `isDie` leaves the
// home's list and is deleted there.
//
// Saved form: {base {...}} {is_die false} {is_complit true}   (a "complit" block of older saves is
// passed over)
#include "Game/AI/Tasks/UseBuildingTask/UseBuildingMovement.h"

namespace Game::AI {

class PayDutyMovement : public UseBuildingMovement {
public:
    PayDutyMovement() : UseBuildingMovement(true) {}

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;
    void StartGoTo(xEntity::eEntity* unit) override;
    void OnEnter(xEntity::eEntity* unit, xEntity::eEntity* building) override;
    // Never with `isDie`; at the building once the stay (if any) is over; without a building at once.
    bool CanLeave(xEntity::eEntity* unit, xEntity::eEntity* building) override;

    bool isDie = false;
    bool isComplete = true;
};

}  // namespace Game::AI
