/*
 * Readies the camera, then the fog, and sends the game-initialized event last, so its handlers run
 * with both already set up; Release gives them up in the same order.
 */
#include "Game/engine_control/GameStateInitGameHelper.h"

#include <memory>

#include "engine/core/Event.h"

namespace GameStates {

void GameStateInitGameHelper::Init(bool returning) {
    GameStateCameraInitHelper::Init(returning);
    GameStateForOfWarInitHelper::Init(returning);
    eEvent(EV_GAME_INITIALIZED, std::make_unique<GameInitializedEventData>(returning)).Send();
}

void GameStateInitGameHelper::Release() {
    GameStateCameraInitHelper::Release();
    GameStateForOfWarInitHelper::Release();
}

}  // namespace GameStates
