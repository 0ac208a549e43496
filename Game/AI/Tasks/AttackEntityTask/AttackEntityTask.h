#pragma once
// A unit fights one target until it is dead, out of reach or no longer attackable
// ("AttackEntityTask"). The unit's attacker chooses and starts the blows; the task pursues the
// target when the attacker asks the unit to come closer and turns the unit when it must face the
// target (AttackerGuidedTask). Given by an order ("AttackEntityTask" with a target), by a hero's
// proposal among the enemies it sees, or by a container task.
//
//     const Game::AI::AttackEntityStaticParams params(false, true);   // pursuits without limit
//     const Game::AI::AttackEntitySuccess proposal(100.0f, "AttackEntityTask", path, enemy);
//     attack.SetParams(&params, &proposal);
//     behaviour.SetCurrentTask(&attack);
//
// When a limited pursuit runs out of time the unit stands dazed for its "black_out" time and the
// task then ends done; without that property it ends done at once. Clerics and priests strike
// once: the end of their first action ends the task.
//
// Saved form: {base ...} {pursuetask {...}} {target 0x0012} {info {index -1} {point ...}
// {distance 2.0}} {params {is_crazy false} {is_infinity true}} {is_finish false}
// {resetpursuetask true} {timer 0.0}; the timer as the seconds of the black-out still to run.
#include "Game/AI/PathsFinder/PathInfo.h"
#include "Game/AI/Tasks/AttackEntityStaticParams.h"
#include "Game/AI/Tasks/AttackerGuidedTask.h"

namespace Game::AI {

class AttackEntityTask : public AttackerGuidedTask {
public:
    static const char TYPE_NAME[];
    static constexpr const char* CLASS_NAME = "class Game::AI::AttackEntityTask";

    std::unique_ptr<Task> Clone() const override;
    void CopyFrom(const Task& other) override;
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    string GetImageKey() const override { return TypeImageKey(); }
    bool Validate() const override { return m_target.Get() != nullptr && m_params.IsValid(); }
    // The AttackEntityStaticParams' flags; the AttackEntitySuccess's path and target.
    void SetParams(const StaticParams* params, const Success* proposal) override;
    void OnNotify(xEntity::eNotify& notify) override;
    bool CountsForMotive() const override;
    // Run state cleared; a black-out deadline stays and ends the next run when it comes.
    void Reset() override;
    bool ReactToAttack(xEntity::eEntity* attacker) override;
    void CollectCandidates(const StaticParams* params, CandidateList& candidates) override;
    std::unique_ptr<Success> MakeProposal(PathsFinder& finder, float score, xEntity::eEntity* candidate) override;
    void OnStart() override;
    void OnStop() override;

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    bool IsAttacking() const { return m_isAttacking; }
    bool IsFinish() const { return m_isFinish; }
    uint32_t BlackOutTimer() const { return m_blackOutTimer; }
    const AttackEntityStaticParams& Params() const { return m_params; }
    const PathInfo& Info() const { return m_info; }

private:
    // Step 5 of Update: a new pursuit or turn when the attacker asks for one; done when the
    // attacker has no goal left.
    bool StartMovement(int state, TaskStatus& result);
    TaskStatus Step() override;
    // Sends the party the leader's target (notification 88).
    void RallyParty() const;

    bool m_isFinish = false;
    bool m_isAttacking = false;
    uint32_t m_blackOutTimer = 0;
    AttackEntityStaticParams m_params;
    PathInfo m_info;
};

}  // namespace Game::AI
