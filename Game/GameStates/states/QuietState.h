#pragma once
// A leaf that listens to no event of its own: it subscribes nothing and hands every event back
// to its container. The screens that only open a window derive from it.
#include "gamestates/State.h"

namespace GameStates {

class QuietState : public State {
public:
    using State::State;
    bool ReceiveEvent(const eEvent&) override { return false; }
    void Subscribe(EventSubscription&) override {}
};

}  // namespace GameStates
