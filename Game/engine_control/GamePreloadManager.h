#pragma once
// Runs the registered preloads (GamePreloadAction.h): once at start-up, and - as the scene
// extender "game_preload_manager" every scene has (never stored, never quanted) - on the scene
// event 13061 when a multiplayer scene with a location is ready (never in single play, nor while a
// scene manager without a level name works). Nothing runs while the heavy-operation switch is off.
#include "engine/core/Eventable.h"
#include "engine/scene/Extender.h"

namespace Game {

class GamePreloadManager : public xScene::eExtender, public eEventable {
public:
    static constexpr const char* NAME = "game_preload_manager";

    // The current scene's manager, or null.
    static GamePreloadManager* Get();

    GamePreloadManager();
    ~GamePreloadManager() override;
    void HandleEvent(const eEvent& event) override;
    std::pair<int, int> QuantInfo() const override { return {0, 0}; }
    const eIR_Info& E_StaticInfo() const override;

    static void RunPreload();
};

// The application area's registrations: the preloads (in the order listed there), the scene
// extender "game_preload_manager", the screen-size limits, the console atom "zqHeavyOpAllowed", the
// tunable "zqDebugInfoAIFunctors", the start-up state in the state tree.
void RegisterEngineControl();

}  // namespace Game
