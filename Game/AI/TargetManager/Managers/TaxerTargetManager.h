#pragma once
// The tax collectors' scorer:
//
//     PayDutyTask, CollectDutyTask                   tax value x taxes - distance x dist
//     GoSafetyBuildingTask, GoSafetyBuildingFearTask -(distance x dist)
//
// The tax value is 10000 for the building the collector is visiting (its home lists it), else the
// gold of the first account of the building's cash machine (0 without one). Definition:
// {allurefactors {dist 1.0} {taxes 1.0}}; the editor shows the taxes factor as "taxer".
#include "Game/AI/Task/TargetManager.h"

namespace Game::AI {

class TaxerTargetManager : public TargetManager {
public:
    static constexpr float VISITED = 10000.0f;

    float Evaluate(xEntity::eEntity* candidate, const char* taskId) override;
    void Load(xIo::xSdl::eReader& reader) override;
    void EditPage() override;

    float dist = 1.0f;
    float taxes = 1.0f;
};

}  // namespace Game::AI
