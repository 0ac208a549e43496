#pragma once
// A unit sent into a building by order stays there until its next order ("GoHomeTask"). Never
// proposed: a behaviour runs it for an order "GoHomeTask" (the building and the position the unit
// is put at inside). The inner UseBuildingTask walks the unit in and out; the GoHomeMovement keeps
// it inside until notification 83 (the next order) arrives, then the task ends done and the order
// runs. Attacks on the way are ignored.
//
// Saved form: {base ...} {use_building_task {...}} {go_home_movement {...}}
#include "Game/AI/Tasks/GoHomeTask/GoHomeMovement.h"
#include "Game/AI/Tasks/UseBuildingTask/UseBuildingTask.h"

namespace Game::AI {

class GoHomeTask : public Task {
public:
    static const char TYPE_NAME[];
    static constexpr const char* CLASS_NAME = "class Game::AI::GoHomeTask";

    std::unique_ptr<Task> Clone() const override;
    // The base part, the movement's fields, the inner task.
    void CopyFrom(const Task& other) override;
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    string GetImageKey() const override { return string(); }
    bool Validate() const override { return m_use.Validate(); }
    void SetParams(const StaticParams* params, const Success* proposal) override;
    TaskStatus Update() override;
    bool IsInterruptible() const override { return m_use.IsInterruptible(); }
    void OnNotify(xEntity::eNotify& notify) override;
    void OnInit() override;
    bool ReactToAttack(xEntity::eEntity*) override { return true; }
    void OnStart() override { SetCurrentTask(&m_use); }
    void OnStop() override { ResetCurrentTask(); }

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    const GoHomeMovement& Movement() const { return m_movement; }
    const UseBuildingTask& Use() const { return m_use; }

private:
    GoHomeMovement m_movement;
    UseBuildingTask m_use;
};

}  // namespace Game::AI
