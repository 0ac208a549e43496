#pragma once
// A tower attacks one enemy it sees without moving ("StationaryAttackTask"): the attacker acts on
// the target, and as soon as it would need the unit to come closer or turn, the task fails and the
// tower's behaviour chooses again. No path is ever asked for.
//
// Saved form: {task {active} {status "working"}} {target 0x0012}: the base block under "task".
#include "Game/AI/Task/Success.h"
#include "Game/AI/Task/Task.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/Entity.h"

namespace Game::AI {

class StationaryAttackSuccess : public Success {
public:
    StationaryAttackSuccess(float score, string taskId, xEntity::eEntity* target)
        : Success(score, std::move(taskId)), target(target) {}
    eSoftLink<xEntity::eEntity> target;
};

class StationaryAttackTask : public Task {
public:
    static const char TYPE_NAME[];
    static constexpr const char* CLASS_NAME = "class Game::AI::StationaryAttackTask";

    std::unique_ptr<Task> Clone() const override;
    void CopyFrom(const Task& other) override;
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    string GetImageKey() const override { return string(); }
    bool Validate() const override { return m_target.Get() != nullptr; }
    void SetParams(const StaticParams* params, const Success* proposal) override;
    // Done when the attacker is off or has nothing to do; failed when it would have to move, turn
    // or cannot act; working while it acts.
    TaskStatus Update() override;
    void Reset() override { m_target = nullptr; }
    void CollectCandidates(const StaticParams* params, CandidateList& candidates) override;
    std::unique_ptr<Success> MakeProposal(PathsFinder& finder, float score, xEntity::eEntity* candidate) override;
    void OnStart() override;
    void OnStop() override;

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    xEntity::eEntity* Target() const { return m_target.Get(); }

private:
    eSoftLink<xEntity::eEntity> m_target;
};

}  // namespace Game::AI
