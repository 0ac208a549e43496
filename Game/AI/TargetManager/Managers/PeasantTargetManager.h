#pragma once
// The peasants' scorer:
//
//     RepairBuildingTask                             1000 for the building the peasant is visiting
//                                                    (its home lists it), else repair need x building
//     GoSafetyBuildingTask, GoSafetyBuildingFearTask -distance
//
// The repair need is the building's missing mood (the brownie's maximum less its value, 0 when
// not below). Definition: {allurefactors {building 1.0}} ("dist" is read past).
#include "Game/AI/Task/TargetManager.h"

namespace Game::AI {

class PeasantTargetManager : public TargetManager {
public:
    static constexpr float VISITED = 1000.0f;

    float Evaluate(xEntity::eEntity* candidate, const char* taskId) override;
    void Load(xIo::xSdl::eReader& reader) override;
    void EditPage() override;

    float building = 1.0f;
};

}  // namespace Game::AI
