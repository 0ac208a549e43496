#pragma once
// For the life of the object, the n-th pass of a named kill point (engine/platform/KillPoint.h)
// runs a function there: what another run of the game does while this one is held at that point
// (TARVANE_HOLD_AT in the host) falls between the run's steps there, whatever the machine's speed.
// The function may kill a change of its own (KillAt); this object's handler is back afterwards.
#include <functional>
#include <string>
#include <utility>

#include "engine/platform/KillPoint.h"

namespace TestSupport {

class HoldAt {
public:
    HoldAt(std::string point, int pass, std::function<void()> meanwhile) {
        State& state = Current();
        state = State{std::move(point), pass, 0, std::move(meanwhile), false};
        xPlatform::SetKillPointHandler(&Handle);
    }
    ~HoldAt() {
        xPlatform::SetKillPointHandler(nullptr);
        Current() = State{};
    }
    HoldAt(const HoldAt&) = delete;
    HoldAt& operator=(const HoldAt&) = delete;

    // Whether the point was passed that often: the function ran.
    bool Held() const { return Current().held; }

private:
    struct State {
        std::string point;
        int pass = 0;
        int passed = 0;
        std::function<void()> meanwhile;
        bool held = false;
    };
    static State& Current() {
        static State state;
        return state;
    }
    static void Handle(const char* point) {
        State& state = Current();
        if (state.point != point || ++state.passed != state.pass) return;
        state.held = true;
        state.meanwhile();
        xPlatform::SetKillPointHandler(&Handle);
    }
};

}  // namespace TestSupport
