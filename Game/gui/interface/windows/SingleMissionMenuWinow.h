#pragma once
// The window "MENU_SINGLE": the single missions' menu. It continues the last single game, opens
// the load dialog over the single saves, leads to the choice of a new mission, or back to the
// main menu. Continue and load are offered only while the profile has a single save.
#include "Game/gui/guiHelpers/ButtonHotKey.h"
#include "Game/gui/interface/windows/BasicWindow.h"

namespace Game::Ui {

class SingleMissionMenuWinow : public BaseWindow<SingleMissionMenuWinow> {
public:
    static constexpr const char* kWindowName = "MENU_SINGLE";
    static constexpr const char* kClassName = "Game::Ui::SingleMissionMenuWinow";
    static constexpr int EV_BACK_TO_MAIN_MENU = 7000107;
    static constexpr int EV_LOAD_MISSION_DLG = 7000094;
    static constexpr int EV_OPEN_SINGLE_SELECT_MISSION = 7200025;

    SingleMissionMenuWinow();

    // Opens the menu on layer 2 and offers continue and load as the saves allow.
    bool OpenSingleMenu();
    // Up and Down move the focus; Backspace and Escape press "but_back"; Enter works the focused
    // control. Every key event is taken.
    int OnInput(const GUI::InputEvent& event) override;

    // The menu's actions, in their order.
    static void RegisterActions();

private:
    ButtonHotKey m_backspaceKey;
    ButtonHotKey m_escapeKey;
};

}  // namespace Game::Ui
