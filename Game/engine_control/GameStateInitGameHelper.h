#pragma once
// What a state of play derives from: the camera and the fog of war together. Init readies both and
// then announces the game's start (7000096, with whether the state was re-entered from an overlay);
// Release gives both up.
#include "Game/engine_control/GameStateCameraInitHelper.h"
#include "Game/engine_control/GameStateForOfWarInitHelper.h"
#include "engine/core/EventData.h"

namespace GameStates {

// The data of 7000096: true when the state came back from an overlay (options, a saved game).
class GameInitializedEventData : public eEventData {
public:
    explicit GameInitializedEventData(bool returningFromOverlay) : returning(returningFromOverlay) {}
    const char* ClassName() const override { return "class GameStates::GameInitializedEventData"; }
    bool returning;
};

class GameStateInitGameHelper : public GameStateCameraInitHelper, public GameStateForOfWarInitHelper {
public:
    static constexpr int EV_GAME_INITIALIZED = 7000096;

    void Init(bool returning) override;
    void Release() override;
};

}  // namespace GameStates
