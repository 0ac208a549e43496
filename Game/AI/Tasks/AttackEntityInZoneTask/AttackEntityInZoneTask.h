#pragma once
// A unit holds a circular zone ("AttackEntityInZoneTask"): it attacks the enemies that come inside
// the inner circle, follows each as long as it stays inside the outer circle, then takes the next,
// and ends done when none is left. The fighting is done by an embedded AttackEntityTask. Attacks
// from outside the inner circle are ignored. A zone keeper that is not aggressive leaves harmless
// enemies (no "harm" action) and buildings alone.
//
//     Game::AI::AttackEntityInZoneStaticParams zone;
//     zone.centre = Vec2(10.0f, 10.0f); zone.internalRadius = 8.0f; zone.externalRadius = 10.0f;
//     if (Game::AI::Task::ProposeAndApply(task, &zone)) behaviour.SetCurrentTask(&task);
//
// Saved form: {base ...} {attack_entity_task {...}} {params {center ...} {is_aggressive true}
// {internal_radius 8.0} {external_radius 10.0}}.
#include "Game/AI/Tasks/AttackEntityInZoneStaticParams.h"
#include "Game/AI/Tasks/AttackEntityTask/AttackEntityTask.h"

namespace Game::AI {

// The container's embedded attack becomes its current sub-task against the attacker, with the
// score an order's proposal has (100); false, and nothing changed, when the owner has no attack
// path to it.
bool FightAttacker(Task& container, AttackEntityTask& attack, xEntity::eEntity* attacker);
// The container fights the attacker (FightAttacker) unless its current sub-task takes the attack
// itself; the answer of a container that never lets its behaviour react: always true.
bool FightUnlessHandled(Task& container, AttackEntityTask& attack, xEntity::eEntity* attacker);

class AttackEntityInZoneTask : public Task {
public:
    static const char TYPE_NAME[];
    static constexpr const char* CLASS_NAME = "class Game::AI::AttackEntityInZoneTask";

    std::unique_ptr<Task> Clone() const override;
    void CopyFrom(const Task& other) override;
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    string GetImageKey() const override { return TypeImageKey(); }
    bool Validate() const override { return m_params.IsValid() && m_attack.Validate(); }
    // The zone from the AttackEntityInZoneStaticParams; the proposal goes to the attack.
    void SetParams(const StaticParams* params, const Success* proposal) override;
    TaskStatus Update() override;
    void OnNotify(xEntity::eNotify& notify) override;
    bool RequiresPositiveScore() const override { return false; }
    void Reset() override { m_params.SetDefaults(); }
    void OnInit() override { m_attack.Init(GetOwner(), GetPurchaser(), GetTargetManager()); }
    // An attacker inside the inner circle is fought unless the attack deals with it; always true.
    bool ReactToAttack(xEntity::eEntity* attacker) override;
    void CollectCandidates(const StaticParams* params, CandidateList& candidates) override;
    std::unique_ptr<Success> MakeProposal(PathsFinder& finder, float score, xEntity::eEntity* candidate) override;
    void OnStart() override { SetCurrentTask(&m_attack); }
    void OnStop() override { ResetCurrentTask(); }

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    const AttackEntityInZoneStaticParams& Params() const { return m_params; }
    const AttackEntityTask& Attack() const { return m_attack; }

private:
    // The best enemy left in the zone becomes the attack's target; false when there is none.
    bool ChooseNextTarget();

    AttackEntityTask m_attack;
    AttackEntityInZoneStaticParams m_params;
};

}  // namespace Game::AI
