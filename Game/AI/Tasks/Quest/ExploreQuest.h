#pragma once
// A hero answers an explore reward ("ExploreQuest"): it joins the flag's order and walks to the
// flag; when the walk ends within twice zqExploreFlag_ActivationRadius of the flag (measured in
// three dimensions) the flag counts as explored by the hero, who is paid. A walk that ends farther
// away is a miss; from the third miss over the task's life (on any flags) every miss explores its
// flag too. Attacked on the way, the hero fights back and then walks on to the same flag.
//
// Candidates: the explore flags of the flags observer whose order is the hero's kingdom's.
//
// Saved form: {base ...} {pursuetask {...}} or {attackentitytask {...}} {count 2} (when not 0)
// {target 0x0012}.
#include "Game/AI/Tasks/AttackEntityTask/AttackEntityTask.h"
#include "Game/AI/Tasks/PursueTask.h"
#include "engine/core/SoftLink.h"

namespace Game::AI {

class ExploreQuest : public Task {
public:
    static const char TYPE_NAME[];
    static constexpr const char* CLASS_NAME = "class Game::AI::ExploreQuest";
    // Misses after which every miss explores.
    static constexpr int MISSES_ALLOWED = 3;

    std::unique_ptr<Task> Clone() const override;
    void CopyFrom(const Task& other) override;
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    string GetImageKey() const override { return TypeImageKey(); }
    bool Validate() const override { return m_target.Get() != nullptr; }
    // The PursueSuccess's entity becomes the target; the walk goes there without time limit.
    void SetParams(const StaticParams* params, const Success* proposal) override;
    TaskStatus Update() override;
    void OnNotify(xEntity::eNotify& notify) override;
    // The target goes; the count of misses stays.
    void Reset() override { m_target = nullptr; }
    void OnInit() override;
    bool ReactToAttack(xEntity::eEntity* attacker) override;
    void CollectCandidates(const StaticParams* params, CandidateList& candidates) override;
    std::unique_ptr<Success> MakeProposal(PathsFinder& finder, float score, xEntity::eEntity* candidate) override;
    void OnStart() override;
    void OnStop() override;

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    int Count() const { return m_count; }
    xEntity::eEntity* Target() const { return m_target.Get(); }
    const PursueTask& Pursuit() const { return m_pursuit; }
    const AttackEntityTask& Attack() const { return m_attack; }

private:
    TaskStatus Step();
    // The walk to the flag, without time limit, to the activation radius.
    void WalkTo(xEntity::eEntity* flag);

    int m_count = 0;
    PursueTask m_pursuit;
    AttackEntityTask m_attack;
    eSoftLink<xEntity::eEntity> m_target;
};

}  // namespace Game::AI
