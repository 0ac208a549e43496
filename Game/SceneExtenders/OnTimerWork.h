#pragma once
// The receiver of a game-time timer's callbacks (Utility::TimerSealed). An owner of several timers
// tells them apart by the argument each carries: StartTimer makes it the timer's own address.
#include <cstdint>

namespace Utility {

class TimerSealed;

class OnTimerWork {
public:
    virtual ~OnTimerWork() = default;

    // The timer fired; `argument` is the value it carries.
    virtual void OnTimer(std::uintptr_t argument) = 0;
    // Makes this object the timer's callback with the timer's address as argument, sets the period
    // (seconds; negative: stopped after its next firing) and restarts it, registering it when it is
    // not registered. On a running timer it changes the period and restarts it.
    virtual void StartTimer(float period, TimerSealed* timer);
    // The scene is closing: an owner whose timers end with the scene (a unit's task or perk, gone
    // with its entity right after) unregisters them here. The timer storage asks the callback of
    // every timer still registered before it looks for live ones, so that only a timer whose owner
    // keeps it across the close is reported. Called once per timer: it may come more than once.
    virtual void OnSceneClosing() {}
};

}  // namespace Utility
