/*
 * Turns console commands into state-machine events and dumps of the state machine. The event
 * commands convert their arguments, pack them into a payload owned by the event and leave the
 * actual change of screen to the handlers. The dump commands check the file name, fetch the state
 * manager from the application and write only when it has a main state. Failed conversions and
 * refused requests return before anything is sent or written.
 */
#include "Game/engine_control/GameFlowCommands.h"

#include <sstream>
#include <memory>

#include "Game/GameStates/BackEventData.h"
#include "Game/GameStates/DisconnectEventData.h"
#include "Game/GameStates/SessionCardEventData.h"
#include "Game/GameStates/StringPairEventData.h"
#include "Game/Utility/DumpFileName.h"
#include "Game/Utility/RefusedInMultiplayer.h"
#include "Game/engine_control/Application.h"
#include "Game/engine_control/GameCommandsLocation.h"
#include "Game/gui/interface/windows/minimap/Minimap.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/net/Multiplayer.h"
#include "engine/platform/Guid.h"
#include "engine/script/Arguments.h"
#include "gamestates/StateManager.h"

namespace xConsole {

int eAtom_zqevBack::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string reason;
    if (!xScript::GetStringArgument(reason, args[0], "")) return 0;
    // The payloads send their follow-ups when the events release them, after every handler ran.
    if (Game::Multiplayer::Initialized())
        eEvent(GameStates::EVENT_CONNECTION_TEXT, std::make_unique<Game::DisconnectEventData>(reason)).Send();
    else
        GameStates::evBack.Send(std::make_unique<Game::BackEventData>(reason));
    return 0;
}

int eAtom_zqevSessionLobbyServer::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    Game::Multiplayer::GameSessionCard card;
    // The card is filled in place, and the first argument that fails drops it whole, so the
    // hosting states never receive a partial one.
    if (!xScript::GetStringArgument(card.name, args[0], "1") || !xScript::GetStringArgument(card.password, args[1], "2") ||
        !xScript::GetStringArgument(card.location, args[2], "3") || !xScript::GetIntArgument(card.maxPlayers, args[3], "4"))
        return 0;
    card.competitionMode = 0;
    // Each command gets a fresh id, so two sessions with the same name can still be told apart.
    xPlatform::CreateGuid(card.id);
    // The card, password included, goes to the hosting states only: nothing here writes it down.
    GameStates::evSessionLobbyServer.Send(std::make_unique<Game::SessionCardEventData>(card));
    return 0;
}

int eAtom_zqLoadLevel::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string folder;
    string level;
    if (!xScript::GetStringArgument(folder, args[0], "1") || !xScript::GetStringArgument(level, args[1], "2")) return 0;
    // The refusal comes before the minimap is created and the game mode reset, so a refused
    // command leaves the running game untouched.
    if (Utility::RefusedInMultiplayer("zqLoadLevel", "it replaces the world on this peer alone")) return 0;
    // The minimap must exist to prepare for the new location when the request arrives.
    Game::Minimap::Instance();
    GameStates::evGameModeReset.Send();
    eEvent(GameStates::EVENT_CONSOLE_LOAD_LEVEL, std::make_unique<Game::StringPairEventData>(folder, level)).Send();
    return 0;
}

namespace {

// Both dump commands warn through this helper and so report the same source position; the name is
// what identifies the file.
void WarnCannotCreate(const string& name) {
    xDebug::Warning(2, Game::GAME_COMMANDS_LOCATION, __LINE__, "Can't create stream " + name);
}

}  // namespace

int eAtom_zqDumpStateManager::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string name;
    if (!xScript::GetStringArgument(name, args[0], "")) return 0;
    if (!Utility::CheckDumpFileName("zqDumpStateManager", name)) return 0;
    GameStates::StateManager* manager = Game::Application::Instance().GetStateManager();
    // With no state manager or no main state there is nothing to describe, and the command ends
    // without creating a file.
    if (!manager || !manager->MainState()) return 0;
    // The dump is completed in memory first, so the file is written only after DumpInfo has
    // returned.
    std::ostringstream text;
    manager->DumpInfo(text, true);
    if (!Utility::WriteDump(name, text.str())) WarnCannotCreate(name);
    return 0;
}

int eAtom_zqDumpStateManagerXGML::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string name;
    if (!xScript::GetStringArgument(name, args[0], "")) return 0;
    if (!Utility::CheckDumpFileName("zqDumpStateManagerXGML", name)) return 0;
    GameStates::StateManager* manager = Game::Application::Instance().GetStateManager();
    if (!manager || !manager->MainState()) return 0;
    // SaveAsXGML writes the file itself and so needs the full path, whereas WriteDump above takes
    // the bare name.
    if (!manager->SaveAsXGML(Utility::DumpFilePath(name))) WarnCannotCreate(name);
    return 0;
}

}  // namespace xConsole
