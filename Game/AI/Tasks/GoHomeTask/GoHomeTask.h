#pragma once
// A unit sent into a building by order stays there until its next order ("GoHomeTask"). Never
// proposed: a behaviour runs it for an order "GoHomeTask" (the building and the position the unit
// is put at inside). The inner UseBuildingTask walks the unit in and out; the GoHomeMovement keeps
// it inside until notification 83 (the next order) arrives, then the task ends done and the order
// runs. Attacks on the way are ignored.
//
// Saved form: {base ...} {use_building_task {...}} {go_home_movement {...}}
#include "Game/AI/Tasks/GoHomeTask/GoHomeMovement.h"
#include "Game/AI/Tasks/UseBuildingTask/BuildingVisitTask.h"

namespace Game::AI {

class GoHomeTask : public BuildingVisitTask {
public:
    static const char TYPE_NAME[];
    static constexpr const char* CLASS_NAME = "class Game::AI::GoHomeTask";

    GoHomeTask() : BuildingVisitTask(m_movement, "use_building_task", "go_home_movement") {}

    std::unique_ptr<Task> Clone() const override;
    // The base part, the movement's fields, the inner task.
    void CopyFrom(const Task& other) override;
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    string GetImageKey() const override { return string(); }
    void SetParams(const StaticParams* params, const Success* proposal) override;
    bool RequiresPositiveScore() const override { return true; }
    bool ReactToAttack(xEntity::eEntity*) override { return true; }

    const GoHomeMovement& Movement() const { return m_movement; }

private:
    void OnVisitNotify(xEntity::eNotify& notify) override;

    GoHomeMovement m_movement;
};

}  // namespace Game::AI
