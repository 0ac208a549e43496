#pragma once
// The window "MPLAYER_LOBBY_NEW": the multiplayer lobby. So far it is registered under its id and
// behaves as every game window does.
#include "Game/gui/interface/windows/MultiplayerWindowBase.h"

namespace Game::Ui {

class MultiplayerLobbyWindow : public MultiplayerWindowBase,
                               public GUI::LogicWindowRegistrator<MultiplayerLobbyWindow> {
public:
    static constexpr const char* kWindowName = "MPLAYER_LOBBY_NEW";
    static constexpr const char* kClassName = "Game::Ui::MultiplayerLobbyWindow";

    MultiplayerLobbyWindow() : MultiplayerWindowBase(kWindowName) {}
    static MultiplayerLobbyWindow* Instance() { return Get(); }
};

}  // namespace Game::Ui
