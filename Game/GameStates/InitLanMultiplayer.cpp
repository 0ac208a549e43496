#include "Game/GameStates/InitLanMultiplayer.h"

#include "Game/Kingdoms/MultiplayerGameOptions.h"
#include "Game/engine_control/Application.h"
#include "engine/net/Multiplayer.h"
#include "engine/platform/ProfileFolder.h"

namespace GameStates {

namespace {
constexpr int LEVEL_LOADING_OPERATION = 33;
}

void InitLanMultiplayer(const std::string& profileName) {
    // The library keeps the factory without owning it and may be started again; the factory holds
    // nothing, so one for the process serves every start and nothing is left unfreed.
    static Game::MultiplayerGameOptionsFactory factory;
    const std::string resourceName = "@/user_content/";
    const std::string fileName = xIo::ProfilePath() + "/user_content";
    const Game::Application& application = Game::Application::Instance();
    Game::Multiplayer::Init(profileName, application.GetModuleChecksum(), resourceName, fileName,
                            Game::Application::GetVersionText(), &factory);
    Game::Multiplayer::SetManagerOperationForLevelLoading(LEVEL_LOADING_OPERATION);
}

}  // namespace GameStates
