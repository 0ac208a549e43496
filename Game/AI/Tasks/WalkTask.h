#pragma once
// A unit walks along a path to a point on the ground through its mover ("WalkTask"), and the task
// reports when it has arrived (done) or cannot get there (failed). It is the sub-task of every task
// that goes somewhere.
//
//     Game::AI::WalkStaticParams params(Vec2(54.0f, 32.0f), -1.0f, true);
//     walk.SetParams(&params, nullptr);   // takes a path handle of the mover
//     container.SetCurrentTask(&walk);    // searches the path and moves
//
// With isStopping clear, stopping the task leaves the unit walking and the handle held: the next
// SetParams and start give the walk a new destination without the unit halting (a pursuit).
//
// Saved form: {base ...} {target 54.0 32.0} {distance -1.0} {is_stopping true} {path_handle 0};
// read back active, the task starts its timer again without asking the mover for a path.
#include "Game/AI/Tasks/PathHandleTask.h"

namespace Game::AI {

class WalkTask : public PathHandleTask {
public:
    static const char TYPE_NAME[];
    static constexpr const char* CLASS_NAME = "class Game::AI::WalkTask";

    WalkTask() : PathHandleTask("WalkTask timer") {}

    std::unique_ptr<Task> Clone() const override;
    // The base part, target and distance (not isStopping, not the handle).
    void CopyFrom(const Task& other) override;
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    // Takes a handle unless the one held is valid, then the WalkStaticParams' values.
    void SetParams(const StaticParams* params, const Success* proposal) override;
    // Target, distance and isStopping back to their defaults; the handle stays.
    void Reset() override;
    void OnStart() override;
    void OnStop() override;

    float Distance() const { return m_distance; }
    bool IsStopping() const { return m_isStopping; }
    void SetStopping(bool stopping) { m_isStopping = stopping; }

private:
    void SaveOwnKeys(xIo::xSdl::eWriter& writer) const override;
    bool LoadOwnKey(xIo::xSdl::eReader& reader, const string& key) override;

    float m_distance = -1.0f;
    bool m_isStopping = true;
};

}  // namespace Game::AI
