#pragma once
// The window "MENU_MULTIPLAYER": the choice between a game over the local network
// (StartLANAction, evLanGame) and one over the online service (StartGameSpyAction,
// evGameSpyGame). Up and Down move the focus, Backspace and Escape press "but_back", Enter the
// focused control.
#include "Game/gui/guiHelpers/ButtonHotKey.h"
#include "Game/gui/interface/windows/BasicWindow.h"

namespace Game::Ui {

class MultiplayerMenuWindow : public BaseWindow<MultiplayerMenuWindow> {
public:
    static constexpr const char* kWindowName = "MENU_MULTIPLAYER";
    static constexpr const char* kClassName = "Game::Ui::MultiplayerMenuWindow";
    static constexpr int EV_LAN_GAME = 7000145;
    static constexpr int EV_GAMESPY_GAME = 7000146;

    MultiplayerMenuWindow();
    // At layer 2, not blocking.
    virtual bool Open();
    int OnInput(const GUI::InputEvent& event) override;

    static void RegisterActions();

private:
    ButtonHotKey m_backspaceKey;
    ButtonHotKey m_escapeKey;
};

}  // namespace Game::Ui
