/*
 * Turns two named layout actions into mouse messages for the main game window's hint panel, so
 * list items take the same OnMessage path as the messages the panel gets as an input spy.
 */
#include "Game/gui/interface/windows/frames/HintPanelActions.h"

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/Messages/MessageTypes.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/frames/HintPanel.h"

namespace Game::Ui {

namespace {

// The message is dropped when no main window exists, and the panel's answer is ignored because an
// action has no result to pass on.
void PassToMainHintPanel(int type, GUI::BaseComponent* component) {
    if (MainGameWindow* window = MainGameWindow::Existing()) window->GetHintPanel().OnInputMessage(type, component);
}

}  // namespace

void ControlList_MouseEnter::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component,
                                           const GUI::InputEvent*) {
    PassToMainHintPanel(GUI::MT_ITEM_MOUSEENTER, component);
}

void ControlList_MouseExit::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component,
                                          const GUI::InputEvent*) {
    PassToMainHintPanel(GUI::MT_ITEM_MOUSEEXIT, component);
}

// Both objects are handed over as raw pointers, and nothing here keeps or deletes them afterwards.
void RegisterHintPanelActions() {
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    actions.RegisterAction(new ControlList_MouseEnter);
    actions.RegisterAction(new ControlList_MouseExit);
}

}  // namespace Game::Ui
