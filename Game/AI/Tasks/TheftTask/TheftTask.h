#pragma once
// A rogue steals gold ("TheftTask"): it picks an enemy building or a fallen unit that it sees,
// walks to it (to a building's door) until it is its hand-to-hand distance ("h2hDa") away, turns
// to it and takes all the gold it carries (Game::TryTheft). Only units of the class "rogue" find
// candidates: alive enemy buildings that are neither the castle nor a guard tower, and units of
// any side whose death has reached phase 4 (a corpse), none hidden by the fog.
//
//     if (Game::AI::Task::ProposeAndApply(theft, nullptr)) container.SetCurrentTask(&theft);
//
// The task ends done as soon as the target carries no gold (another thief was quicker) or a robbed
// unit is no longer a corpse, and failed when a target building is destroyed or the walk fails.
//
// Saved form: {base ...} {walk_task {...}} or {rotate_task {...}} {target_id 0x0012}
// {info {index -1} {point 1.0 2.0 0.0} {distance 2.0}}.
#include "Game/AI/PathsFinder/PathInfo.h"
#include "Game/AI/Tasks/PathTargetSuccess.h"
#include "Game/AI/Tasks/RotateTask.h"
#include "Game/AI/Tasks/WalkTask.h"
#include "engine/core/SoftLink.h"

namespace Game::AI {

class TheftSuccess : public PathTargetSuccess {
public:
    using PathTargetSuccess::PathTargetSuccess;
};

class TheftTask : public Task {
public:
    static const char TYPE_NAME[];
    static constexpr const char* CLASS_NAME = "class Game::AI::TheftTask";

    std::unique_ptr<Task> Clone() const override;
    void CopyFrom(const Task& other) override;
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    string GetImageKey() const override { return TypeImageKey(); }
    bool Validate() const override { return m_target.Get() != nullptr; }
    // The TheftSuccess's info and target; the walk goes to the info's point.
    void SetParams(const StaticParams* params, const Success* proposal) override;
    TaskStatus Update() override;
    void OnNotify(xEntity::eNotify& notify) override;
    void Reset() override;
    void OnInit() override;
    void CollectCandidates(const StaticParams* params, CandidateList& candidates) override;
    std::unique_ptr<Success> MakeProposal(PathsFinder& finder, float score, xEntity::eEntity* candidate) override;
    void OnStart() override { SetCurrentTask(&m_walk); }
    void OnStop() override { ResetCurrentTask(); }

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    xEntity::eEntity* Target() const { return m_target.Get(); }
    const PathInfo& Info() const { return m_info; }
    const WalkTask& Walk() const { return m_walk; }
    const RotateTask& Turn() const { return m_rotate; }

private:
    TaskStatus Step();

    WalkTask m_walk;
    RotateTask m_rotate;
    PathInfo m_info;
    eSoftLink<xEntity::eEntity> m_target;
};

}  // namespace Game::AI
