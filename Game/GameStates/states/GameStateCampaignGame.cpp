/*
 * Wires five child states into the flow of a campaign and keeps two holders of progress in step:
 * the profile's statistics and the campaigns manager. Activation synchronises them before the base
 * container handles the entry event, and later level changes are written back to the profile as
 * they are reported. Events pass through this class first and then always go on to the base
 * container, which holds the transitions registered in the constructor.
 */
#include "Game/GameStates/states/GameStateCampaignGame.h"

#include <memory>

#include "Game/Campaigns/CampaignsManager.h"
#include "Game/GameStates/states/AddTransition.h"
#include "Game/GameStates/states/GameStateCampaignIntermission.h"
#include "Game/GameStates/states/GameStateLoadLevel.h"
#include "Game/GameStates/states/GameStatePlayCampaignGame.h"
#include "Game/GameStates/states/GameStateSelectCampaignSave.h"
#include "Game/GameStates/states/GameStateUnloadCampaignLevel.h"
#include "Game/engine_control/Application.h"
#include "Game/user/ProfileManager.h"
#include "engine/core/Event.h"
#include "engine/platform/ProfileLock.h"
#include "gamestates/EventSubscription.h"

namespace GameStates {

GameStateCampaignGame::GameStateCampaignGame(string name) : StateContainer(std::move(name)) {
    const string path = GetName();
    auto* saves = AddChild(std::make_unique<GameStateSelectCampaignSave>(path));
    auto* load = AddChild(std::make_unique<GameStateLoadLevel>(path));
    auto* unload = AddChild(std::make_unique<GameStateUnloadCampaignLevel>(path));
    auto* intermission = AddChild(std::make_unique<GameStateCampaignIntermission>(path));
    auto* play = AddChild(std::make_unique<GameStatePlayCampaignGame>(path));
    IStateTreeItem* const exitPoint = nullptr;
    auto on = [this](IStateTreeItem* from, const StateEvent& event, IStateTreeItem* to) { AddTransition(*this, from, event, to); };
    on(nullptr, evCampaign, intermission);
    on(nullptr, evCampaignNew, intermission);
    on(nullptr, evLoadCampaignDlg, saves);
    on(saves, evBack, exitPoint);
    on(saves, evSelectCampaignMission, intermission);
    on(saves, evLoadSelectedGame, load);
    on(saves, evBackToGame, play);
    on(intermission, evBack, exitPoint);
    on(intermission, evLoadSelectedMission, load);
    on(intermission, evLoadMissionDlg, saves);
    on(intermission, evBackToMainMenu, exitPoint);
    on(load, evDone, play);
    // A running level is left through unload, and the same event can then choose the next step:
    // evLoadSelectedMission leads from play to unload, and sent again from there it leads to load.
    // evLoadMissionDlg goes straight to saves instead, so evBackToGame can return to play.
    on(play, evDone, unload);
    on(play, evBackToMainMenu, unload);
    on(play, evLoadMissionDlg, saves);
    on(play, evLoadSelectedMission, unload);
    on(unload, evSelectCampaignMission, intermission);
    on(unload, evLoadSelectedMission, load);
    on(unload, evBackToMainMenu, exitPoint);
}

void GameStateCampaignGame::SyncCampaignProgress(bool newCampaign) {
    Game::Application& application = Game::Application::Instance();
    Game::CampaignsManager* campaigns = application.GetCampaignsManager();
    Game::ProfileManager* profiles = application.GetProfileManager();
    if (!campaigns || !profiles) return;
    // Held until the function returns, so that reading the stored profile, changing it and saving
    // it form one step for other holders of the lock.
    const xPlatform::ProfileLock lock;
    profiles->TakeStoredProfile();
    Game::CampaignStatistics& statistics = profiles->GetProfile().Statistics();
    if (newCampaign) {
        // Both sides are emptied first; StoreStatistics then writes the reset campaigns into the
        // cleared statistics, so the saved profile matches the new start. The other branch copies
        // the opposite way, from the profile to the campaigns.
        statistics.Clear();
        campaigns->ResetProgress();
        campaigns->StoreStatistics(statistics);
    } else {
        campaigns->ApplyStatistics(statistics);
    }
    profiles->Save();
}

void GameStateCampaignGame::Activate(const eEvent& event) {
    // Only evCampaignNew wipes progress; evCampaign and evLoadCampaignDlg keep what is stored.
    // This must come before the base call, because the mission selection reads the campaign's
    // levels.
    SyncCampaignProgress(event.Id() == evCampaignNew.id);
    StateContainer::Activate(event);
}

bool GameStateCampaignGame::ReceiveEvent(const eEvent& event) {
    Game::Application& application = Game::Application::Instance();
    if (event.Id() == evBackToMainMenu.id || event.Id() == evSelectCampaignMission.id) {
        // Cleared before the container sees the event, so the state entered next does not find the
        // old mission still set as current.
        if (Game::CampaignsManager* campaigns = application.GetCampaignsManager()) campaigns->data.currentMission = {};
    } else if (event.Id() == EV_CAMPAIGN_LEVEL_STATE) {
        Game::CampaignsManager* campaigns = application.GetCampaignsManager();
        Game::ProfileManager* profiles = application.GetProfileManager();
        if (campaigns && profiles) {
            campaigns->StoreStatistics(profiles->GetProfile().Statistics());
            profiles->Save();
        }
    }
    return StateContainer::ReceiveEvent(event);
}

void GameStateCampaignGame::Subscribe(EventSubscription& subscription) {
    subscription.Subscribe(EV_CAMPAIGN_LEVEL_STATE);
    subscription.Subscribe(evBackToMainMenu.id);
    subscription.Subscribe(evSelectCampaignMission.id);
    StateContainer::Subscribe(subscription);
}

}  // namespace GameStates
