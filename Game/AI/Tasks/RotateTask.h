#pragma once
// A unit turns on the spot until it faces a point on the ground, through its mover ("RotateTask");
// tasks that act on a target run it when the unit must face the target.
//
//     Game::AI::RotateStaticParams params(Vec2(3.0f, 4.0f));
//     rotate.SetParams(&params, nullptr);
//     container.SetCurrentTask(&rotate);   // done once the unit faces the point
//
// Saved form: {base ...} {target 3.0 4.0} {path_handle 0}; read back active, the task starts its
// timer again without asking the mover to turn.
#include "Game/AI/Tasks/PathHandleTask.h"

namespace Game::AI {

class RotateTask : public PathHandleTask {
public:
    static const char TYPE_NAME[];
    static constexpr const char* CLASS_NAME = "class Game::AI::RotateTask";

    RotateTask() : PathHandleTask("RotateTask timer") {}

    std::unique_ptr<Task> Clone() const override;
    void CopyFrom(const Task& other) override;
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    // Takes a handle unless the one held is valid, then the RotateStaticParams' point.
    void SetParams(const StaticParams* params, const Success* proposal) override;
    void Reset() override { m_target = Vec2(); }
    void OnStart() override;
    void OnStop() override { StopAndRelease(); }

};

}  // namespace Game::AI
