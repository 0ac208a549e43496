#pragma once
// A hero answers an attack reward ("AttackQuest"): it joins its kingdom's attack order on the
// flagged entity, fights it, and between fights heals wounded companions and buffs friends when it
// can; attacked on the way, it fights the attacker and then comes back to the flagged target. It
// ends done when the target is gone, dead, inside a building, or the order was withdrawn - an
// unpaid hero finishes a fight already going on against an armed target but starts no new one.
//
//     if (auto proposal = quest.Propose(nullptr)) { quest.SetParams(nullptr, proposal.get()); ... }
//
// Candidates: the entities of the flags observer's order-flag list that carry an attack order of
// the hero's kingdom (never the hero, never a unit inside a building).
//
// Saved form: {base ...} {buff_entity_task {...}}, {heal_entity_task {...}} or
// {attackentitytask {...}}, then {target 0x0012}.
#include "Game/AI/Tasks/AttackEntityTask/AttackEntityTask.h"
#include "Game/AI/Tasks/BuffEntityTask/BuffEntityTask.h"
#include "Game/AI/Tasks/HealEntityTask/HealEntityTask.h"
#include "engine/core/SoftLink.h"

namespace Game::Flags {
class Order;
}

namespace Game::AI {

class AttackQuest : public Task {
public:
    static const char TYPE_NAME[];
    static constexpr const char* CLASS_NAME = "class Game::AI::AttackQuest";

    std::unique_ptr<Task> Clone() const override;
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    string GetImageKey() const override { return TypeImageKey(); }
    bool Validate() const override { return m_target.Get() != nullptr; }
    // The AttackEntitySuccess's entity becomes the target; the attack gets it without time limit.
    void SetParams(const StaticParams* params, const Success* proposal) override;
    TaskStatus Update() override;
    void OnNotify(xEntity::eNotify& notify) override;
    void Reset() override { m_target = nullptr; }
    void OnInit() override;
    bool ReactToAttack(xEntity::eEntity* attacker) override;
    void CollectCandidates(const StaticParams* params, CandidateList& candidates) override;
    std::unique_ptr<Success> MakeProposal(PathsFinder& finder, float score, xEntity::eEntity* candidate) override;
    void OnStart() override;
    void OnStop() override;

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    xEntity::eEntity* Target() const { return m_target.Get(); }
    const AttackEntityTask& Attack() const { return m_attack; }
    const HealEntityTask& Heal() const { return m_heal; }
    const BuffEntityTask& Buff() const { return m_buff; }

private:
    TaskStatus Step();
    // Heal, buff or the flagged target, the first that can start; false when none can.
    bool ChooseNext();
    Flags::Order* QuestOrder() const;

    BuffEntityTask m_buff;
    HealEntityTask m_heal;
    AttackEntityTask m_attack;
    eSoftLink<xEntity::eEntity> m_target;
};

}  // namespace Game::AI
