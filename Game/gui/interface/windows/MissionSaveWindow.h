#pragma once
// The window "SAVE_GAME": the choice of a saved game for saving. So far it is registered under its id and
// behaves as every game window does.
#include "Game/gui/interface/windows/MissionSaveLoadBaseWindow.h"

namespace Game::Ui {

class MissionSaveWindow : public MissionSaveLoadBaseWindow, public GUI::LogicWindowRegistrator<MissionSaveWindow> {
public:
    static constexpr const char* kWindowName = "SAVE_GAME";
    static constexpr const char* kClassName = "Game::Ui::MissionSaveWindow";

    MissionSaveWindow() : MissionSaveLoadBaseWindow(kWindowName, "list_save", "pss_bg") {}
    static MissionSaveWindow* Instance() { return Get(); }
};

}  // namespace Game::Ui
