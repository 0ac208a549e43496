#pragma once
// The candidate filters of the refuge and treatment tasks: applied to a building, they keep it
// when the unit may rest there:
//   - it exists, belongs to the unit's own kingdom and is not dead;
//   - it is not under construction and not critically damaged (below 5 per cent);
//   - a lord (a unit with a lord id) rests only in a "hall_lords" or a "tavern" building; any
//     other unit needs a cash machine that accepts its personal cash card (the fear filter asks
//     this of lords too);
//   - it sells rest, and one of its rest offers costs no more than the gold on the unit's
//     personal card.
#include "Game/AI/Task/TestFunctor.h"

namespace Game::AI {

class GoSafetyBuildingTestFunctor : public TestFunctor {
public:
    GoSafetyBuildingTestFunctor(Task& task, std::vector<xEntity::eEntity*>& candidates) : TestFunctor(task, candidates) {}
    void operator()(xEntity::eEntity* building);

protected:
    // Whether a lord may rest in a lords' hall or tavern without its card being accepted.
    virtual bool LordsRestInTheirHalls() const { return true; }
};

class GoSafetyBuildingFearTestFunctor : public GoSafetyBuildingTestFunctor {
public:
    using GoSafetyBuildingTestFunctor::GoSafetyBuildingTestFunctor;

protected:
    bool LordsRestInTheirHalls() const override { return false; }
};

// Whether the unit may rest in the building by the refuge's rules (`lordsCase` off: as a fleeing
// unit, whose card must always be accepted); only a building it can go into (CanEnter).
bool MayRestIn(const xEntity::eEntity* unit, const xEntity::eEntity* building, bool lordsCase);

}  // namespace Game::AI
