#include "host/LevelRun.h"

#include <cstdio>

#include "Game/CameraControl/CameraSerializer.h"
#include "Game/PlayerManagement/PlayerSelection.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/Entity.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"

namespace Host {

bool LoadLevel(const std::string& level) {
    xScene::eManager manager(1);
    manager.Prepare(xScene::eLocation(level));
    if (!manager.Process()) {
        std::fprintf(stderr, "tarvane: the level \"%s\" did not load: %s(%d): %s\n", level.c_str(),
                     manager.ErrorFile().c_str(), manager.ErrorLine(), manager.Error().c_str());
        return false;
    }
    // As a mission starts: game mode, then the player this peer acts for.
    xScene::eScene::the->GameMode(true);
    if (!Game::EnsureCurrentPlayer())
        xConsole::eWriter(xConsole::MODE_ERROR) << "Can't set current player for game mode. Check kingdoms properties"
                                                << xConsole::endl;
    // The level's camera, as the game's camera initialisation does.
    Game::InitCamera(nullptr);
    return true;
}

bool LevelLoaded() { return xScene::eScene::the && !xScene::eScene::the->Location().Empty(); }

void PrintLevel(bool contentPrinted) {
    const xScene::eScene* scene = xScene::eScene::the;
    if (!scene) return;
    std::printf("level %s\n", xScene::ToString(scene->Location()).c_str());
    std::printf("quanta: %llu (game time %u ms)\n", static_cast<unsigned long long>(scene->Quants()),
                static_cast<unsigned>(eQuantImpl::current));
    if (contentPrinted) {
        std::fflush(stdout);
        return;
    }
    int live = 0;
    for (const xEntity::eEntity* entity : scene->Entities()) live += entity ? 1 : 0;
    std::printf("entities: %d\n", live);
    for (const xEntity::eEntity* entity : scene->Entities()) {
        if (!entity) continue;
        std::printf("  %s %u\n", entity->RawId().c_str(), static_cast<unsigned>(entity->Id().Value()));
    }
    std::printf("scene extenders: %d\n", scene->Extenders().Count());
    for (const auto& extender : scene->Extenders().All()) {
        if (extender) std::printf("  %s\n", extender->Name());
    }
    std::fflush(stdout);
}

void CloseLevel() {
    Game::ReleaseCamera();
    xScene::Close();
}

}  // namespace Host
