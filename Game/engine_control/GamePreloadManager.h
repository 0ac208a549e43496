#pragma once
// Runs the registered preloads (GamePreloadAction.h): once at start-up, and on the scene event
// 13061 when a multiplayer scene with a location is ready (never in single play). Nothing runs
// while the heavy-operation switch is off.
#include "engine/core/Eventable.h"

namespace Game {

class GamePreloadManager : public eEventable {
public:
    GamePreloadManager();
    ~GamePreloadManager() override;
    void HandleEvent(const eEvent& event) override;

    static void RunPreload();
};

// The application area's registrations: the preloads (in the order listed there), the
// screen-size limits, the console atom "zqHeavyOpAllowed", the start-up state in the state tree.
void RegisterEngineControl();

}  // namespace Game
