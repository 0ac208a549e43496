#pragma once
// A unit fleeing in fear to the nearest building that will take it ("GoSafetyBuildingFearTask"):
// the refuge of GoSafetyBuildingTask with the movement's `isFear` set, candidates by the fear
// filter (a lord's card must be accepted too), the voice "go_safety_building_fear" and the
// emotion "fear" at the start, and every attack ignored.
//
// Saved form: {base ...} {usebuildingtask {...}} {gosafetybuildingmovement {...}}
#include "Game/AI/Tasks/GoSafetyBuildingTask/GoSafetyBuildingTask.h"

namespace Game::AI {

class GoSafetyBuildingFearTask : public GoSafetyBuildingVisit {
public:
    static const char TYPE_NAME[];
    static constexpr const char* CLASS_NAME = "class Game::AI::GoSafetyBuildingFearTask";

    std::unique_ptr<Task> Clone() const override;
    void CopyFrom(const Task& other) override;
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    string GetImageKey() const override { return "IMG_GoSafetyBuildingTask"; }
    // `isFear` on the movement, `isDie` and `isOrder` copied to it.
    void SetParams(const StaticParams* params, const Success* proposal) override;
    bool ReactToAttack(xEntity::eEntity*) override { return true; }
    void CollectCandidates(const StaticParams* params, CandidateList& candidates) override;
    void OnStart() override;
};

}  // namespace Game::AI
