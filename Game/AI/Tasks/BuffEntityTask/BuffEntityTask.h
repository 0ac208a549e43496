#pragma once
// A unit casts one of its "buff" actions on a unit of its own kingdom that it sees, or on itself
// ("BuffEntityTask"). The attacker chooses and casts; the task pursues and turns the unit when the
// attacker asks (AttackerGuidedTask) and ends when the attacker has nothing more to do.
//
// Saved form: {base ...} {pursuetask {...}} {target 0x0012} {info {...}} {isstart false}
// {params {is_infinity false}} {resetpursuetask true}.
#include "Game/AI/PathsFinder/PathInfo.h"
#include "Game/AI/Task/StaticParams.h"
#include "Game/AI/Tasks/PathTargetSuccess.h"
#include "Game/AI/Tasks/AttackerGuidedTask.h"

namespace Game::AI {

class BuffEntityStaticParams : public StaticParams {
public:
    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;
    void SetDefaults() override { isInfinity = false; }

    // Handed to the pursuits: no time limit.
    bool isInfinity = false;
};

class BuffEntitySuccess : public PathTargetSuccess {
public:
    using PathTargetSuccess::PathTargetSuccess;
};

class BuffEntityTask : public AttackerGuidedTask {
public:
    static const char TYPE_NAME[];
    static constexpr const char* CLASS_NAME = "class Game::AI::BuffEntityTask";

    std::unique_ptr<Task> Clone() const override;
    void CopyFrom(const Task& other) override;
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    string GetImageKey() const override { return TypeImageKey(); }
    bool Validate() const override { return m_target.Get() != nullptr && m_params.IsValid(); }
    void SetParams(const StaticParams* params, const Success* proposal) override;
    void OnNotify(xEntity::eNotify& notify) override;
    bool CountsForMotive() const override { return false; }
    bool RequiresPositiveScore() const override { return false; }
    void Reset() override;
    bool ReactToAttack(xEntity::eEntity*) override { return true; }
    void CollectCandidates(const StaticParams* params, CandidateList& candidates) override;
    std::unique_ptr<Success> MakeProposal(PathsFinder& finder, float score, xEntity::eEntity* candidate) override;
    void OnStart() override;
    void OnStop() override;

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    bool IsStart() const { return m_isStart; }
    const PathInfo& Info() const { return m_info; }

private:
    TaskStatus Step() override;

    bool m_isStart = false;
    BuffEntityStaticParams m_params;
    PathInfo m_info;
};

}  // namespace Game::AI
