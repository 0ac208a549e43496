/*
 * Switches the scene's fog of war on in Init and off in Release, doing nothing when there is no
 * fog object.
 */
#include "Game/engine_control/GameStateForOfWarInitHelper.h"

#include "engine/scene/Fog.h"

namespace GameStates {

void GameStateForOfWarInitHelper::Init(bool) {
    if (xScene::xFog::eFog* fog = xScene::xFog::eFog::Get()) fog->Enabled(true);
}

void GameStateForOfWarInitHelper::Release() {
    if (xScene::xFog::eFog* fog = xScene::xFog::eFog::Get()) fog->Enabled(false);
}

}  // namespace GameStates
