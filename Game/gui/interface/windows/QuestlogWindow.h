#pragma once
// The window "QUEST_LOG": the quest log. So far it is registered under its id and behaves as every game
// window does.
#include "Game/gui/interface/windows/BasicWindow.h"

namespace Game::Ui {

class QuestlogWindow : public BaseWindow<QuestlogWindow> {
public:
    static constexpr const char* kWindowName = "QUEST_LOG";
    static constexpr const char* kClassName = "Game::Ui::QuestlogWindow";

    QuestlogWindow() : BaseWindow(kWindowName) {}
};

}  // namespace Game::Ui
