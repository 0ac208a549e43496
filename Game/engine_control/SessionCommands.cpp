/*
 * Hands console commands over to the multiplayer library, one library call for each command.
 * Arguments are read first, and one that cannot be read ends the command before the library is
 * reached. No state is kept here between calls.
 */
#include "Game/engine_control/SessionCommands.h"

#include "Game/Kingdoms/MultiplayerGameOptions.h"
#include "engine/net/Multiplayer.h"
#include "engine/script/Arguments.h"

namespace xConsole {

// Indexes args without a size check, so it relies on the one argument that eConsoleCommand<1>
// declares.
int eAtom_zqSay::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string text;
    if (!xScript::GetStringArgument(text, args[0], "")) return 0;
    Game::Multiplayer::ChatMessage(text);
    return 0;
}

int eAtom_zqRefreshSessions::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    Game::Multiplayer::LobbyRefreshSessions();
    return 0;
}

int eAtom_zqSelectKingdom::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string kingdom;
    if (!xScript::GetStringArgument(kingdom, args[0], "")) return 0;
    Game::Multiplayer::SelectKingdom(kingdom);
    return 0;
}

int eAtom_zqClientReadyToStartGame::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    Game::Multiplayer::ClientReadyToStartGame();
    return 0;
}

int eAtom_zqStartMultiplayerGame::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    // Built afresh with its defaults on every call, and alive only until this Execute returns.
    Game::MultiplayerGameOptions options;
    Game::Multiplayer::StartMultiplayerGame(&options);
    return 0;
}

int eAtom_zqPauseMultiplayerGame::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    // Overwritten by the argument: 1 pauses, 0 resumes.
    bool pause = false;
    if (!xScript::GetBoolArgument(pause, args[0], "")) return 0;
    Game::Multiplayer::PauseGame(pause);
    return 0;
}

}  // namespace xConsole
