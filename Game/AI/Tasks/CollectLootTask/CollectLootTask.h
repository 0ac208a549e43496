#pragma once
// A hero picks up loot it sees ("CollectLootTask"): it walks to the loot, turns to it when it
// stands off at an angle beyond its hand-to-hand tolerance, picks it up for a second and takes
// what it holds - the money of its treasure keeper (the hero is told: notification 79), the
// transferable items of its inventory. A plain loot is deleted then; a chest ("lootpickup") is
// opened at the start of the pickup and left to vanish by itself.
//
//     if (Game::AI::Task::ProposeAndApply(collect, nullptr)) behaviour.SetCurrentTask(&collect);
//
// Candidates: the entries of the loot observer within the hero's sight ("viewradius", on the
// ground), not locked by another collector ("loot_locked", set while this task runs) and not hidden
// by the fog from the hero's kingdom. Once the pickup has begun an attack does not interrupt it.
//
// Saved form: {base ...} {pursuetask {...}} or {rotatetask {...}} {resetpursuetask true}
// {collecttimer 12345} (the due moment, only while picking up) {targetentity 0x0012}.
#include "Game/AI/PathsFinder/PathInfo.h"
#include "Game/AI/Tasks/PathTargetSuccess.h"
#include "Game/AI/Tasks/PursueTask.h"
#include "Game/AI/Tasks/RotateTask.h"
#include "engine/core/QuantTimer.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/Notify.h"

namespace Game {
class TreasureKeeper;
}

namespace Game::AI {

// Told to a hero that took the money of a loot: the loot's keeper and the kind of the gain (2).
class LootMoneyNotify : public xEntity::eNotify {
public:
    static constexpr unsigned ID = 79;
    static constexpr int LOOT_GAIN = 2;
    LootMoneyNotify(const TreasureKeeper* keeper, int value) : eNotify(ID), keeper(keeper), value(value) {}
    const TreasureKeeper* keeper;
    int value;
};

// The loot is the target.
class CollectLootSuccess : public PathTargetSuccess {
public:
    using PathTargetSuccess::PathTargetSuccess;
};

class CollectLootTask : public Task {
public:
    static const char TYPE_NAME[];
    static constexpr const char* CLASS_NAME = "class Game::AI::CollectLootTask";
    // Seconds the pickup takes.
    static constexpr float PICKUP_TIME = 1.0f;

    std::unique_ptr<Task> Clone() const override;
    void CopyFrom(const Task& other) override;
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    string GetImageKey() const override { return TypeImageKey(); }
    bool Validate() const override;
    void SetParams(const StaticParams* params, const Success* proposal) override;
    TaskStatus Update() override;
    // Not while the loot is being picked up (working, no movement).
    bool IsInterruptible() const override;
    void OnNotify(xEntity::eNotify& notify) override;
    // The info, the loot and the pickup timer cleared; a new pursuit allowed.
    void Reset() override;
    void OnInit() override;
    void CollectCandidates(const StaticParams* params, CandidateList& candidates) override;
    std::unique_ptr<Success> MakeProposal(PathsFinder& finder, float score, xEntity::eEntity* candidate) override;
    void OnStart() override;
    void OnStop() override;

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    xEntity::eEntity* Loot() const { return m_loot.Get(); }
    const PathInfo& Info() const { return m_info; }
    bool ResetPursueTask() const { return m_resetPursueTask; }
    const eQuantTimer& CollectTimer() const { return m_collectTimer; }
    const PursueTask& Pursuit() const { return m_pursuit; }
    const RotateTask& Turn() const { return m_turn; }

private:
    TaskStatus Step();
    // The money and the items go to the hero; the loot is deleted unless a chest vanishes by itself.
    void TakeLoot(xEntity::eEntity* loot);
    // At the loot: a turn first when needed, else the pickup starts.
    TaskStatus Arrive(xEntity::eEntity* loot, float distance);

    PursueTask m_pursuit;
    RotateTask m_turn;
    PathInfo m_info;
    eSoftLink<xEntity::eEntity> m_loot;
    bool m_resetPursueTask = true;
    eQuantTimer m_collectTimer;
};

}  // namespace Game::AI
