#pragma once
// The stay of a unit sent home by order: inside, the unit is put at the order's position and may
// not leave while `isOrder` holds; the next order (notification 83 to its task) lets it out.
//
// Saved form: {base {...}} {is_order true} {position 12.0 4.0}
#include "Game/AI/Tasks/UseBuildingTask/UseBuildingMovement.h"
#include "engine/geometry/Vec2.h"

namespace Game::AI {

class GoHomeMovement : public UseBuildingMovement {
public:
    GoHomeMovement() : UseBuildingMovement(true) {}

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;
    // Puts the hidden unit at the order's position, facing at random.
    void OnEnter(xEntity::eEntity* unit, xEntity::eEntity* building) override;
    // Ready for the next order.
    void OnLeave(xEntity::eEntity* unit, xEntity::eEntity* building) override;
    bool CanLeave(xEntity::eEntity*, xEntity::eEntity* building) override { return !building || !isOrder; }

    bool isOrder = true;
    Vec2 position;
};

}  // namespace Game::AI
