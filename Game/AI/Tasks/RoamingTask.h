#pragma once
// What the two roaming tasks share (the hunting of hero-like monsters and the heroes' search for
// adventure): a walk to a wander point and, every look period while the walk runs, a look for work
// that replaces the walk; an attacker that the running sub-task leaves alone is fought. The task
// ends with the sub-task that runs when that one ends; a loaded roam without a sub-task ends done.
#include "Game/AI/Tasks/AttackEntityTask/AttackEntityTask.h"
#include "Game/AI/Tasks/WalkTask.h"
#include "Game/EntityExtenders/QuantTimer.h"

namespace Game::AI {

class RoamingTask : public Task {
public:
    TaskStatus Update() override;
    bool IsInterruptible() const override;
    void OnNotify(xEntity::eNotify& notify) override;
    // Always true.
    bool ReactToAttack(xEntity::eEntity* attacker) override;
    void OnStop() override { ResetCurrentTask(); }
    // The look timer outlives a run: a stalled one catches up when the roam starts again.
    bool KeepsState() const override { return m_updateTimer.Started(); }
    void SaveKept(xIo::xSdl::eWriter& writer) const override { SaveLookTimer(writer); }
    bool LoadKeptKey(xIo::xSdl::eReader& reader, const string& key) override { return LoadLookTimerKey(reader, key); }

    const WalkTask& Walk() const { return m_walk; }
    const AttackEntityTask& Attack() const { return m_attack; }

protected:
    explicit RoamingTask(const char* timerName) : m_updateTimer(timerName) {}

    // Seconds between two looks for work.
    virtual float LookPeriod() const = 0;
    // The first sub-task that has work, given its parameters; null when none has.
    virtual Task* FindWork() = 0;
    // The walk to a wander point between the two distances becomes current.
    void StartWalk(float firstBound, float secondBound);

    // The look timer in a save: {look_timer <due moment>} once started; older saves lack it and
    // the timer starts afresh.
    void SaveLookTimer(xIo::xSdl::eWriter& writer) const { StoreQuantTimer(writer, "look_timer", m_updateTimer); }
    bool LoadLookTimerKey(xIo::xSdl::eReader& reader, const string& key) {
        if (key != "look_timer") return false;
        ReadQuantTimer(reader, m_updateTimer);
        return true;
    }

    QuantTimer m_updateTimer;
    WalkTask m_walk;
    AttackEntityTask m_attack;
};

}  // namespace Game::AI
