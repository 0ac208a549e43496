#pragma once
// One perk on one unit: which of its description's effects are still in force here (the mask),
// the life timer that ends it and the period timer that repeats it, both on game time in the
// scene's timer storage. The instance only tells its callback (the unit's role-playing module)
// when a timer fires; the callback applies and removes the effects.
#include <cstdint>

#include "Game/SceneExtenders/OnTimerWork.h"
#include "Game/SceneExtenders/TimerSealed.h"
#include "engine/core/Tag.h"

namespace Game {

struct PerkDescription;
class PerkInstance;

class PerkInstanceCallback {
public:
    virtual ~PerkInstanceCallback() = default;
    virtual void OnPerkExpired(PerkInstance* instance) = 0;
    virtual void OnPerkPeriod(PerkInstance* instance) = 0;
};

// The callback that does nothing (the perks storage's scratch instance).
class DummyImplementation : public PerkInstanceCallback {
public:
    static DummyImplementation& Instance();
    void OnPerkExpired(PerkInstance*) override {}
    void OnPerkPeriod(PerkInstance*) override {}
};

// What a save keeps of an instance. Times are seconds until the timer fires, -1 when it is not
// running.
struct PerkInstanceState {
    eTag name;
    uint32_t mask = 0xFFFFFFFFu;
    float remove = -1.0f;
    float reactivate = -1.0f;

    // Same name and mask, both times within 0.00001.
    bool Equals(const PerkInstanceState& other) const;
};

class PerkInstance : public Utility::OnTimerWork {
public:
    // Starts the period timer when the period is above 0, then the life timer when the life time
    // is above 0.
    PerkInstance(const PerkDescription* description, PerkInstanceCallback* callback);
    ~PerkInstance() override;
    PerkInstance(const PerkInstance&) = delete;
    PerkInstance& operator=(const PerkInstance&) = delete;

    const PerkDescription& GetDescription() const { return *m_description; }
    uint32_t GetMask() const { return m_mask; }

    // Slot i is set in the description's mask and in this instance's.
    bool IsEffectActive(int i) const;
    void DisableEffect(int i);
    void DisableAll() { m_mask = 0; }
    // Nothing left in force, or only effects that change nothing ("fx", "tagname").
    bool IsInert() const;

    // A running life timer starts again with the full life time.
    void RestartLifeTimer();
    void StopTimers();
    bool LifeTimerRunning() const { return m_life.IsRegistered(); }
    bool PeriodTimerRunning() const { return m_period.IsRegistered(); }

    PerkInstanceState GetState() const;
    // The state of a fresh instance: the description's mask, life time and period.
    PerkInstanceState GetDefaultState() const;
    // Mask := state mask AND the description's; each timer restarts with the state's time (its
    // later periods the description's) or stops when that time is below 0.
    void SetState(const PerkInstanceState& state);

    // The period timer tells the callback OnPerkPeriod; the life timer stops both timers, tells
    // it OnPerkExpired and leaves the instance with nothing in force.
    void OnTimer(std::uintptr_t argument) override;
    // The instance goes with its unit once the scene has closed: both timers stop, nothing else
    // changes.
    void OnSceneClosing() override { StopTimers(); }

private:
    float SecondsLeft(const Utility::TimerSealed& timer) const;

    const PerkDescription* m_description;
    uint32_t m_mask;
    Utility::TimerSealed m_life{"perk life"};
    Utility::TimerSealed m_period{"perk period"};
    PerkInstanceCallback* m_callback;
};

}  // namespace Game
