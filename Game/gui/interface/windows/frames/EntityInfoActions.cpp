/*
 * Turns a click on one of the three buttons into a call on the main game window's selection panel.
 * Each action stores a name and a pointer to a panel method; ActionExecute finds the window at
 * click time, so a click without a window does nothing. Registration hands one instance of each
 * action to the actions manager.
 */
#include "Game/gui/interface/windows/frames/EntityInfoActions.h"

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/frames/EntityInfoPanel.h"

namespace Game::Ui {

void EntityInfoButtonAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) {
    if (MainGameWindow* window = MainGameWindow::Existing()) (window->GetEntityInfoPanel().*m_operation)();
}

BuildTTXClickAction::BuildTTXClickAction() : EntityInfoButtonAction(kName, &EntityInfoPanel::ShowTtxPanel) {}
BuildVisitorClickAction::BuildVisitorClickAction() : EntityInfoButtonAction(kName, &EntityInfoPanel::ShowVisitorPanel) {}
BuildRewardsClickAction::BuildRewardsClickAction() : EntityInfoButtonAction(kName, &EntityInfoPanel::ShowRewardPanel) {}

void RegisterEntityInfoActions() {
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    actions.RegisterAction(new BuildTTXClickAction);
    actions.RegisterAction(new BuildVisitorClickAction);
    actions.RegisterAction(new BuildRewardsClickAction);
}

}  // namespace Game::Ui
