#pragma once
// The actions of the game message box and the advisor panel, registered under their class names:
//   "CloseZQMsgBox"      closes the box (the default action of each of its buttons)
//   "SoundStopAction"    stops the voice of the message
//   "AdvisorPanelClick"  closes the advisor panel
#include "Game/gui/CommonActions.h"

namespace Game::Ui {

class CloseZQMsgBox : public GameAction {
public:
    CloseZQMsgBox() : GameAction("CloseZQMsgBox") {}
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override;
};

class SoundStopAction : public GameAction {
public:
    SoundStopAction() : GameAction("SoundStopAction") {}
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override;
};

class AdvisorPanelClick : public GameAction {
public:
    AdvisorPanelClick() : GameAction("AdvisorPanelClick") {}
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override;
};

// Makes the message queue, then registers the three actions in the order above.
void RegisterMessageBoxActions();

}  // namespace Game::Ui
