/*
 * Creates the named actions of the front-end menus and registers them with the actions manager.
 * Most just send a state event; opening the campaign window and starting a new campaign have
 * classes of their own. A new campaign either starts at once or opens a dialog, whose answers come
 * back through two more actions registered here.
 */
#include "Game/gui/interface/windows/MainMenuActions.h"

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/Windows/SystemMessage.h"
#include "Game/gui/interface/windows/CampaignWindow.h"
#include "Game/gui/interface/windows/CanContinueCampaign.h"
#include "Game/gui/interface/windows/LogicNewCampaing.h"
#include "Game/gui/interface/windows/SendEventAction.h"
#include "engine/platform/ProfileLock.h"

namespace Game::Ui {

namespace {

// With progress the player chooses: OK starts anew in this profile, Yes makes a profile first,
// No keeps everything.
class StartNewCampaignAction : public GUI::Action {
public:
    // RegisterAction receives no separate name, so the action carries its own in m_name.
    StartNewCampaignAction() : Action(true) { m_name = "StartNewCampaignAction"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        // No other run's progress may be stored between the question and the new campaign's entry.
        const xPlatform::ProfileLock lock;
        // Without progress there is nothing to lose, so the campaign starts without a question.
        if (!CanContinueCampaign()) {
            GameStates::evCampaignNew.Send();
            return;
        }
        // The two handler names must match those registered below; the third answer has no
        // handler, so nothing follows it.
        GUI::ShowSystemDialog("#uiCampaignNewProfLabel", "#uiCampaignNewRenProfHeader", LogicNewCampaing::Instance(),
                              "OnStartNewCampaignAction", "OnCreateNewProfile", nullptr);
    }
};

class OpenCampaignMenuAction : public GUI::Action {
public:
    OpenCampaignMenuAction() : Action(true) { m_name = "OpenCampaignMenuAction"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        CampaignWindow::Show();
    }
};

}  // namespace

// Needs to run before a button or the dialog can use these names.
void RegisterMainMenuActions() {
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    actions.RegisterAction(new SendEventAction("OpenSingleMissionSelectAction", GameStates::evSingleGame));
    actions.RegisterAction(new SendEventAction("OpenCampaignSelectWindowAction", GameStates::evCampaign));
    actions.RegisterAction(new SendEventAction("OpenMultiplayerMenuAction", GameStates::evMultiplayer));
    actions.RegisterAction(new SendEventAction("OpenOptionsWindowAction", GameStates::evOptions));
    actions.RegisterAction(new SendEventAction("OpenCreditsWindowAction", GameStates::evCredits));
    actions.RegisterAction(new SendEventAction("OpenProfileWindowAction", GameStates::evProfiles));
    actions.RegisterAction(new StartNewCampaignAction);
    // The dialog's OK. It sends the same event as a start without progress and doesn't ask again.
    actions.RegisterAction(new SendEventAction("OnStartNewCampaignAction", GameStates::evCampaignNew));
    actions.RegisterAction(new SendEventAction("OnCreateNewProfile", GameStates::evCampaignNewSelectProfile));
    actions.RegisterAction(new SendEventAction("BackToMainMenu", GameStates::evBackToMainMenu));
    actions.RegisterAction(new OpenCampaignMenuAction);
}

}  // namespace Game::Ui
