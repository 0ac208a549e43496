#pragma once
// What the go-safety-building tasks are given: whether the unit goes into a castle of its kingdom
// to leave the game (`isDie`), and whether the trip was ordered, so that the unit stays inside
// until its next order (`isOrder`). Both false when the unit rests or flees.
#include "Game/AI/Task/StaticParams.h"

namespace Game::AI {

class GoSafetyBuildingStaticParams : public StaticParams {
public:
    GoSafetyBuildingStaticParams() = default;
    GoSafetyBuildingStaticParams(bool isDie, bool isOrder) : isDie(isDie), isOrder(isOrder) {}

    bool isDie = false;
    bool isOrder = false;
};

}  // namespace Game::AI
