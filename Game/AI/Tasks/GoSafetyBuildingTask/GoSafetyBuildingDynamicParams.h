#pragma once
// What a peasant's or a tax collector's behaviour hands its shelter task at run time: when the
// unit should come out again (asked every 2.5 seconds while it is inside), and when the trip
// should end at once (asked on the way, handed to the building use). Neither is owned.
#include "Game/AI/Tasks/UseBuildingTask/UseBuildingStaticParams.h"

namespace Game::AI {

// A question about the unit, the same shape as the building use's break condition.
using GoSafetyBuildingExitCondition = UseBuildingBreakCondition;

class GoSafetyBuildingDynamicParams : public DynamicParams {
public:
    GoSafetyBuildingDynamicParams() = default;
    GoSafetyBuildingDynamicParams(const GoSafetyBuildingExitCondition* exitCondition, const UseBuildingBreakCondition* breakCondition)
        : exitCondition(exitCondition), breakCondition(breakCondition) {}

    const GoSafetyBuildingExitCondition* exitCondition = nullptr;
    const UseBuildingBreakCondition* breakCondition = nullptr;
};

}  // namespace Game::AI
