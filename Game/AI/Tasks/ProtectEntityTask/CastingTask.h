#pragma once
// A hero that belongs to no party answers a party casting ("CastingTask"): it goes to a building
// of its own kingdom whose party builder casts ("parts_builder"), lists itself there and guards
// the building (an embedded ProtectEntityTask, radii 0.9 and 1.0 times zqRadius_PresentPrize)
// until the casting ends - notification 86 - which ends the task done at its next step.
//
//     if (Game::AI::Task::ProposeAndApply(casting, nullptr)) behaviour.SetCurrentTask(&casting);
//
// Saved form: {base ...} {protect_entity_task {...}} {is_free false}.
#include "Game/AI/Tasks/ProtectEntityTask/ProtectEntityTask.h"

namespace Game::AI {

class CastingTask : public Task {
public:
    static const char TYPE_NAME[];
    static constexpr const char* CLASS_NAME = "class Game::AI::CastingTask";
    // The share of zqRadius_PresentPrize within which the hero strolls.
    static constexpr float INNER_SHARE = 0.9f;

    std::unique_ptr<Task> Clone() const override;
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    string GetImageKey() const override { return TypeImageKey(); }
    bool Validate() const override { return m_protection.Validate(); }
    // The protection gets the radii and the proposal.
    void SetParams(const StaticParams* params, const Success* proposal) override;
    TaskStatus Update() override;
    void OnNotify(xEntity::eNotify& notify) override;
    void Reset() override { m_isFree = false; }
    void OnInit() override { m_protection.Init(GetOwner(), GetPurchaser(), GetTargetManager()); }
    bool ReactToAttack(xEntity::eEntity* attacker) override { return m_protection.HandleAttack(attacker); }
    // The casting buildings of the hero's kingdom, unless the hero is in a party.
    void CollectCandidates(const StaticParams* params, CandidateList& candidates) override;
    std::unique_ptr<Success> MakeProposal(PathsFinder& finder, float score, xEntity::eEntity* candidate) override;
    void OnStart() override;
    void OnStop() override;

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    bool IsFree() const { return m_isFree; }
    const ProtectEntityTask& Protection() const { return m_protection; }

private:
    bool m_isFree = false;
    ProtectEntityTask m_protection;
};

}  // namespace Game::AI
