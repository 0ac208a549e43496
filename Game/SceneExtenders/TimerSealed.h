#pragma once
// A repeating game-time timer held by the scene's timer storage ("zq_timer_storage"), for objects
// that need callbacks without an extender of their own (perk instances, some unit tasks). It fires
// at the first scene quant at or after its due moment and then restarts from that quant, so a late
// timer fires once instead of catching up. It does not run while the game holds; in the editor
// only a timer of period 0 fires.
//
//     class Walker : public Utility::OnTimerWork {
//         Utility::TimerSealed m_step;
//         void Begin() { StartTimer(0.5f, &m_step); }
//         void OnTimer(std::uintptr_t argument) override { ... }
//     };
//
// The owner's destructor unregisters the timer (the timer's own destructor does it too).
//
// A negative period stops the timer. Periods may come from data: a NaN or infinite period, or one
// that puts the due moment past the end of the game clock, also stops it, with a warning naming
// the timer (once until a good period comes).
#include <cstdint>

namespace Utility {

class OnTimerWork;

class TimerSealed {
public:
    // `name` (a text that outlives the timer, usually a literal) is what its warnings call it.
    explicit TimerSealed(const char* name = "TimerSealed") : m_name(name) {}
    virtual ~TimerSealed();
    TimerSealed(const TimerSealed&) = delete;
    TimerSealed& operator=(const TimerSealed&) = delete;

    void SetCallback(OnTimerWork* callback) { m_callback = callback; }
    OnTimerWork* GetCallback() const { return m_callback; }
    // The value handed to OnTimer (pointer-sized: it usually holds an address).
    void SetArgument(std::uintptr_t argument) { m_argument = argument; }
    std::uintptr_t GetArgument() const { return m_argument; }
    // Seconds; negative means stopped.
    void SetPeriod(float seconds) { m_period = seconds; }
    float GetPeriod() const { return m_period; }

    // Due period seconds from now (trunc(period * 1000) ms of game time, never the 0 of a stopped
    // timer: 1 ms at the clock's start); stopped (due 0) for a negative period and, with the
    // warning, for a refused one.
    void Restart();
    // Into the current scene's timer storage (nothing without a scene); the storage takes timers
    // registered during its walk at the end of the walk.
    void Register();
    // Out of the storage.
    void Unregister();
    // One step of the storage's walk for this timer: fires it when due and restarts it.
    void Update();

    bool IsRegistered() const { return m_registered; }
    const char* GetName() const { return m_name; }
    // Milliseconds of game time; 0 while not running.
    uint32_t Due() const { return m_due; }

private:
    friend class MainTimersStorage;

    bool m_registered = false;
    OnTimerWork* m_callback = nullptr;
    std::uintptr_t m_argument = 0;
    uint32_t m_due = 0;
    float m_period = 0.0f;
    const char* m_name;
    bool m_refused = false;
};

}  // namespace Utility
