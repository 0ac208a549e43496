#pragma once
// The actions that the after-match messages of a mission name for their closing:
// "WinLevelDlgCloseAction" and "LoseLevelDlgCloseAction" hand the local player's result (0 won,
// 1 lost) to the after-match machinery as a user action; "WinCampLevelDlgCloseAction" ends a won
// campaign level (evDone) and "WinCampaignDlgCloseAction" a won campaign (evBackToMainMenu).
#include "GUI/SystemLevel/Actions/Action.h"

namespace GameStates {

class WinLevelDlgCloseAction : public GUI::Action {
public:
    WinLevelDlgCloseAction() : GUI::Action(true) { m_name = "WinLevelDlgCloseAction"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override;
};

class LoseLevelDlgCloseAction : public GUI::Action {
public:
    LoseLevelDlgCloseAction() : GUI::Action(true) { m_name = "LoseLevelDlgCloseAction"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override;
};

class WinCampLevelDlgCloseAction : public GUI::Action {
public:
    WinCampLevelDlgCloseAction() : GUI::Action(true) { m_name = "WinCampLevelDlgCloseAction"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override;
};

class WinCampaignDlgCloseAction : public GUI::Action {
public:
    WinCampaignDlgCloseAction() : GUI::Action(true) { m_name = "WinCampaignDlgCloseAction"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override;
};

// Registers the two mission close actions, then the two campaign ones.
void RegisterLevelCloseActions();
void RegisterCampaignCloseActions();

}  // namespace GameStates
