#pragma once
// The console commands that run the multiplayer library's session steps:
//
//   zqSay TEXT                   a chat line
//   zqRefreshSessions            the lobby's session list again
//   zqSelectKingdom NAME         takes a kingdom
//   zqClientReadyToStartGame     this client is ready
//   zqStartMultiplayerGame       the host starts the game with the game's session options
//   zqPauseMultiplayerGame 0|1   the host pauses or resumes every peer
//
// They are session steps, not world changes: they stay allowed in a multiplayer game.
#include "Game/Utility/ConsoleCommand.h"

namespace xConsole {

class eAtom_zqSay : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override;
};
class eAtom_zqRefreshSessions : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override;
};
class eAtom_zqSelectKingdom : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override;
};
class eAtom_zqClientReadyToStartGame : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override;
};
class eAtom_zqStartMultiplayerGame : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override;
};
class eAtom_zqPauseMultiplayerGame : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override;
};

}  // namespace xConsole
