#pragma once
// A cleric or priest heals a wounded unit of its own kingdom, itself included ("HealEntityTask").
// The attacker does the healing with a "help" action; the task pursues and turns the healer when
// the attacker asks (AttackerGuidedTask) and ends done when the target is back to full health,
// dead or gone, or once one heal action has finished (notification 48). A pursuit that runs out
// of time does not end it.
//
// Candidates: the units of the healer's fellow list at or below zqHealEntity_PercentHealth percent
// of their maximum health (95); a maximum of 0 counts as full health.
//
// Saved form: {base ...} {pursuetask {...}} {target 0x0012} {is_finish false} {resetpursuetask true}.
#include "Game/AI/Task/Success.h"
#include "Game/AI/Tasks/AttackerGuidedTask.h"

namespace Game::AI {

class HealEntitySuccess : public Success {
public:
    HealEntitySuccess(float score, string taskId, xEntity::eEntity* target) : Success(score, std::move(taskId)), target(target) {}
    eSoftLink<xEntity::eEntity> target;
};

class HealEntityTask : public AttackerGuidedTask {
public:
    static const char TYPE_NAME[];
    static constexpr const char* CLASS_NAME = "class Game::AI::HealEntityTask";

    std::unique_ptr<Task> Clone() const override;
    void CopyFrom(const Task& other) override;
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    string GetImageKey() const override { return TypeImageKey(); }
    bool Validate() const override { return m_target.Get() != nullptr; }
    void SetParams(const StaticParams* params, const Success* proposal) override;
    void OnNotify(xEntity::eNotify& notify) override;
    bool CountsForMotive() const override { return false; }
    bool RequiresPositiveScore() const override { return false; }
    void Reset() override;
    // An attacked healer keeps healing.
    bool ReactToAttack(xEntity::eEntity*) override { return true; }
    void CollectCandidates(const StaticParams* params, CandidateList& candidates) override;
    std::unique_ptr<Success> MakeProposal(PathsFinder& finder, float score, xEntity::eEntity* candidate) override;
    void OnStart() override;
    void OnStop() override;

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    bool IsFinish() const { return m_isFinish; }
    // Whether the unit's health is at or below the percentage of its maximum (false without a
    // health extender or with a maximum of 0).
    static bool IsWounded(const xEntity::eEntity* unit, float percent);

private:
    TaskStatus Step() override;

    bool m_isFinish = false;
};

}  // namespace Game::AI
