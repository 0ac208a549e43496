#pragma once
// A unit lies down, sleeps a while with a regeneration perk on and gets up again ("SleepTask"):
// the relaxation of hero monsters. The task moves nothing; it asks the unit's animation machine
// for "sleep" and "idle" (notification 54) and follows the states it reports (55):
//
//   start: "stand" for zqSleepTask_StandTime s -> "sleep" asked -> SLEEP_DOWN begins: "down" ->
//   SLEEP begins: "sleep", perk zqSleepTask_ApplyPerk on, zqSleepTask_SleepTime s -> "idle" asked ->
//   SLEEP_UP begins: "up", perk off -> SLEEP_UP ends: "stand", the next step is done.
//
// An attack while the unit stands lets the behaviour react; the first attack while it sleeps wakes
// it, and the sleep then does not count as accomplished.
//
// Saved form: {base ...} {stand_timer 1.5} {sleep_timer 0.0} {phase "stand"} {is_attack false}
// {is_finish false}; the timers as seconds still to run (0: none). "timer" of older saves is the
// sleep timer. A timer that is not a finite number or is negative is refused.
#include <cstdint>

#include "Game/AI/Task/Task.h"
#include "engine/core/SetVariable.h"

namespace Game::AI {

class SleepTask : public Task {
public:
    static const char TYPE_NAME[];
    static constexpr const char* CLASS_NAME = "class Game::AI::SleepTask";
    enum Phase : int { PHASE_UP = 0, PHASE_DOWN = 1, PHASE_STAND = 2, PHASE_SLEEP = 3, PHASE_NONE = 4 };

    // "zqSleepTask_StandTime" (2.0), "zqSleepTask_SleepTime" (10.0), "zqSleepTask_ApplyPerk"
    // ("ogre_regeneration"); all three change the simulation.
    static xSet::eFloat& StandTime();
    static xSet::eFloat& SleepTime();
    static xSet::eString& ApplyPerk();
    static void RegisterTunables();

    std::unique_ptr<Task> Clone() const override;
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    string GetImageKey() const override { return string(); }
    TaskStatus Update() override;
    bool IsInterruptible() const override { return m_phase == PHASE_NONE || m_phase == PHASE_STAND; }
    void OnNotify(xEntity::eNotify& notify) override;
    // A sleep broken by an attack is not accomplished.
    bool CountsForMotive() const override { return !m_isAttack; }
    bool HandleAttack(xEntity::eEntity* attacker) override { return ReactToAttack(attacker); }
    // False while the unit still stands (the behaviour reacts); the first attack on a sleeper wakes
    // it; otherwise the task deals with it.
    bool ReactToAttack(xEntity::eEntity* attacker) override;
    void Reset() override;
    void OnStart() override;
    void OnStop() override { ResetCurrentTask(); }

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    Phase GetPhase() const { return m_phase; }
    uint32_t StandTimer() const { return m_standTimer; }
    uint32_t SleepTimer() const { return m_sleepTimer; }
    bool IsAttacked() const { return m_isAttack; }
    bool IsFinished() const { return m_isFinish; }
    // "up", "down", "stand", "sleep"; null for not started.
    static const char* PhaseName(Phase phase);

private:
    void RequestAnimation(const char* tag) const;

    Phase m_phase = PHASE_NONE;
    uint32_t m_sleepTimer = 0;
    uint32_t m_standTimer = 0;
    bool m_isAttack = false;
    bool m_isFinish = false;
};

}  // namespace Game::AI
