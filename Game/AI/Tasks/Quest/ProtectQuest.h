#pragma once
// A hero answers a protect reward ("ProtectQuest"): it joins its kingdom's protect order on the
// flagged entity and guards it (an embedded ProtectEntityTask) within 0.85 R and R around it, R
// being zqProtectFlag_GuardRadius (20), one and a half times that around a building - for as long
// as the order stands. It ends done when the order is withdrawn or the entity is gone.
//
// Candidates: the entities of the flags observer's order-flag list that carry a protect order of
// the hero's kingdom (never the hero, never a unit inside a building) and that the hero can reach.
//
// Saved form: {base ...} {protectentitytask {...}} {target 0x0012}.
#include "Game/AI/Tasks/ProtectEntityTask/ProtectEntityTask.h"
#include "engine/core/SoftLink.h"

namespace Game::Flags {
class Order;
}

namespace Game::AI {

class ProtectQuest : public Task {
public:
    static const char TYPE_NAME[];
    static constexpr const char* CLASS_NAME = "class Game::AI::ProtectQuest";
    // The inner radius as a share of the guard radius; the guard radius's factor around a building.
    static constexpr float INNER_SHARE = 0.85f;
    static constexpr float BUILDING_FACTOR = 1.5f;

    std::unique_ptr<Task> Clone() const override;
    void CopyFrom(const Task& other) override;
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    string GetImageKey() const override { return TypeImageKey(); }
    bool Validate() const override { return m_target.Get() != nullptr; }
    // The ProtectEntitySuccess's entity becomes the target; the protection gets the radii.
    void SetParams(const StaticParams* params, const Success* proposal) override;
    TaskStatus Update() override;
    void OnNotify(xEntity::eNotify& notify) override;
    void Reset() override { m_target = nullptr; }
    void OnInit() override { m_protection.Init(GetOwner(), GetPurchaser(), GetTargetManager()); }
    bool ReactToAttack(xEntity::eEntity* attacker) override { return m_protection.HandleAttack(attacker); }
    void CollectCandidates(const StaticParams* params, CandidateList& candidates) override;
    std::unique_ptr<Success> MakeProposal(PathsFinder& finder, float score, xEntity::eEntity* candidate) override;
    void OnStart() override;
    void OnStop() override;

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    xEntity::eEntity* Target() const { return m_target.Get(); }
    const ProtectEntityTask& Protection() const { return m_protection; }

private:
    Flags::Order* QuestOrder() const;

    ProtectEntityTask m_protection;
    eSoftLink<xEntity::eEntity> m_target;
};

}  // namespace Game::AI
