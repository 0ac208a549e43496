#pragma once
// A fresh scene in game mode with the world model's registrations (entity extenders, nationality,
// players, kingdoms, diplomacy, units, buildings, trade, the entities' sounds), for benchmarks that
// spawn game entities.
#include "Game/Buildings/RegisterBuildings.h"
#include "Game/Diplomacy/RegisterDiplomacy.h"
#include "Game/EntityExtenders/RegisterEntityExtenders.h"
#include "Game/EntityTrading/RegisterTrading.h"
#include "Game/Kingdoms/RegisterKingdoms.h"
#include "Game/Nationality/RegisterNationality.h"
#include "Game/PlayerManagement/RegisterPlayerManagement.h"
#include "Game/Sound/RegisterSound.h"
#include "Game/Units/RegisterUnits.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/ExtenderRegistry.h"
#include "engine/scene/Extender.h"
#include "engine/scene/Manager.h"
#include "engine/scene/RegisterScene.h"
#include "engine/scene/Scene.h"

namespace GameBench {

inline xScene::eScene* NewGameScene() {
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
    xEntity::ResetExtenderRegistry();
    xScene::eExtender::ResetRegistry();
    xScene::RegisterScene();
    Game::RegisterEntityExtenders();
    Game::RegisterNationality();
    Game::RegisterPlayerManagement();
    Game::RegisterKingdoms();
    Game::RegisterDiplomacy();
    Game::RegisterUnits();
    Game::RegisterBuildings();
    Game::RegisterTrading();
    Game::Sound::RegisterEntitySounds();
    eQuantImpl::Reset();
    auto* scene = new xScene::eScene(true);
    scene->GameMode(true);
    return scene;
}

// A fresh scene in game mode with the registrations as they stand (for benchmarks that register
// more areas after NewGameScene: their scene extenders are in the new scene).
inline xScene::eScene* NewGameSceneKeepingRegistrations() {
    xScene::Close();
    eQuantImpl::Reset();
    auto* scene = new xScene::eScene(true);
    scene->GameMode(true);
    return scene;
}

}  // namespace GameBench
