#pragma once
// Keeps the engine from choosing a screen smaller than the game's layouts need: on event 11024
// (the screen size about to be used) a width below 1000 becomes 1000 and a height below 725
// becomes 725. Subscribed from construction to destruction.
#include "engine/core/Eventable.h"

namespace Game {

class eMinScreenReqs : public eEventable {
public:
    static constexpr int MIN_WIDTH = 1000;
    static constexpr int MIN_HEIGHT = 725;

    eMinScreenReqs();
    ~eMinScreenReqs() override;
    void HandleEvent(const eEvent& event) override;

    // The process's one, made by the application area's registration.
    static void Install();
};

}  // namespace Game
