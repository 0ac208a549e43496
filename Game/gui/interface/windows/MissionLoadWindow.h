#pragma once
// The window "LOAD_GAME": the choice of a saved game for loading. So far it is registered under its id and
// behaves as every game window does.
#include "Game/gui/interface/windows/MissionSaveLoadBaseWindow.h"

namespace Game::Ui {

class MissionLoadWindow : public MissionSaveLoadBaseWindow, public GUI::LogicWindowRegistrator<MissionLoadWindow> {
public:
    static constexpr const char* kWindowName = "LOAD_GAME";
    static constexpr const char* kClassName = "Game::Ui::MissionLoadWindow";

    MissionLoadWindow() : MissionSaveLoadBaseWindow(kWindowName, "list_load", "pss_bg9") {}
    static MissionLoadWindow* Instance() { return Get(); }
};

}  // namespace Game::Ui
