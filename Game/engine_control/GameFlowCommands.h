#pragma once
// The console commands that move the game between its screens as the menus do, start a level
// directly and dump the state machine:
//
//   quit, zqevMultiplayer, zqevLanGame, zqevGameSpyGame, zqevNewServer, zqevStartMultiplayerGame,
//   zqevWaitUsers, zqevOpenMainMenu, zqevBackToMainMenu, zqevDone, zqCampaign,
//   zqSelectCampaignMission        send their state-machine event (zqevOpenMainMenu sends
//                                  evBackToMainMenu)
//   zqevBack REASON                evBack with the reason (then 7100042 when it is not empty); in a
//                                  multiplayer game 7100052 first, which a waiting window may take
//   zqevSessionLobbyServer NAME PASSWORD MISSION PLAYERS
//                                  evSessionLobbyServer with a new session card
//   zqLoadLevel FOLDER LEVEL       evGameModeReset, then 7000183 with the two texts; refused in a
//                                  multiplayer game (it replaces the world on this peer alone)
//   zqDumpStateManager FILE        the state machine's HTML dump into "dumps/FILE" in the profile
//   zqDumpStateManagerXGML FILE    its XGML graph likewise
#include "Game/GameStates/StateEvent.h"
#include "Game/Utility/ConsoleCommand.h"
#include "engine/script/Arguments.h"

namespace xConsole {

// A command that sends one state-machine event without data.
template <const GameStates::StateEvent& EVENT>
class eSendStateEventCommand : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) override {
        xScript::SetErr(result);
        EVENT.Send();
        return 0;
    }
};

class eAtom_quit : public eSendStateEventCommand<GameStates::evQuit> {};
class eAtom_zqevMultiplayer : public eSendStateEventCommand<GameStates::evMultiplayer> {};
class eAtom_zqevLanGame : public eSendStateEventCommand<GameStates::evLanGame> {};
class eAtom_zqevGameSpyGame : public eSendStateEventCommand<GameStates::evGameSpyGame> {};
class eAtom_zqevNewServer : public eSendStateEventCommand<GameStates::evNewServer> {};
class eAtom_zqevStartMultiplayerGame : public eSendStateEventCommand<GameStates::evStartMultiplayerGame> {};
class eAtom_zqevWaitUsers : public eSendStateEventCommand<GameStates::evWaitUsers> {};
class eAtom_zqevOpenMainMenu : public eSendStateEventCommand<GameStates::evBackToMainMenu> {};
class eAtom_zqevBackToMainMenu : public eSendStateEventCommand<GameStates::evBackToMainMenu> {};
class eAtom_zqevDone : public eSendStateEventCommand<GameStates::evDone> {};
class eAtom_zqCampaign : public eSendStateEventCommand<GameStates::evCampaign> {};
class eAtom_zqSelectCampaignMission : public eSendStateEventCommand<GameStates::evSelectCampaignMission> {};

class eAtom_zqevBack : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override;
};

class eAtom_zqevSessionLobbyServer : public Utility::eConsoleCommand<4> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override;
};

class eAtom_zqLoadLevel : public Utility::eConsoleCommand<2> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override;
};

class eAtom_zqDumpStateManager : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override;
};

class eAtom_zqDumpStateManagerXGML : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override;
};

}  // namespace xConsole
