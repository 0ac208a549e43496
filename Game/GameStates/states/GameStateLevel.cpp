/*
 * Runs a mission from entry to exit. OnActivate arms a two-step sequence held in m_firstUpdate and
 * m_secondUpdate, and the EVENT_QUANT branch of ReceiveEvent works it off one step a tick, so
 * listeners hear 7000077 a tick before 7000079 and the campaign crowns. Ticks are reported as not
 * handled, while the two menu keys are consumed even when they do nothing. OnDeactivate releases
 * what GameStateInitGameHelper::Init set up on activation, so the two calls must stay paired.
 */
#include "Game/GameStates/states/GameStateLevel.h"

#include <vector>

#include "GUI/SystemLevel/Windows/LogicWindow.h"
#include "Game/CameraControl/CameraSerializer.h"
#include "Game/Campaigns/CampaignsManager.h"
#include "Game/GameStates/StateEvent.h"
#include "Game/GameStates/states/MenuVideos.h"
#include "Game/PlayerManagement/Player.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/PlayerManagement/PlayerSelection.h"
#include "Game/engine_control/Application.h"
#include "Game/Utility/ConsoleVisible.h"
#include "Game/gui/interface/windows/IngameMenuWindow.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/StdMessagesQueue.h"
#include "Game/gui/interface/windows/ZQMessageBox.h"
#include "Game/gui/interface/windows/minimap/Minimap.h"
#include "Game/user/ProfileManager.h"
#include "StdLibrary/Std/StartupTimer.h"
#include "engine/core/ConsoleOutput.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/scene/Scene.h"
#include "gamestates/EventSubscription.h"

namespace GameStates {

bool GameStateLevel::OnActivate(const eEvent& event) {
    State::OnActivate(event);
    // True when the level was only covered by another screen: GameStatePlayCampaignGame, for one,
    // leads from the options back here on evBack. An entry by evDone after loading gives false,
    // and the minimap colours are then reset.
    const bool returning = event.Id() == evBackToGame.id || event.Id() == evBack.id;
    GameStateInitGameHelper::Init(returning);
    if (const Game::CameraSerializer* serializer = Game::CameraSerializer::Get()) serializer->Apply();
    StopMenuVideos();
    if (xScene::eScene::the) xScene::eScene::the->GameMode(true);
    // A level that did not load leaves no scene, or an empty one: its failure has been told, and
    // there are no kingdoms to blame.
    if (xScene::eScene::the && !xScene::eScene::the->Location().Empty()) {
        // A missing player is only reported: activation goes on and still returns true.
        if (!Game::EnsureCurrentPlayer())
            xConsole::eWriter(xConsole::MODE_ERROR) << "Can't set current player for game mode. Check kingdoms properties"
                                                    << xConsole::endl;
    }
    // A game coming back from the options or the save window keeps the colours it had.
    if (!returning) Game::Minimap::Instance().ResetColorizer();
    // Both flags are set together, so a level left between its two ticks starts again from the
    // first one. A return from the options re-arms them as well, and PlayStarted() is false until
    // the next tick.
    m_firstUpdate = true;
    m_secondUpdate = false;
    return true;
}

bool GameStateLevel::ReceiveEvent(const eEvent& event) {
    if (event.Id() == evDone.id) {
        // No container leaves a running level on evDone (a victory message's close sends it): its
        // parent would move on with the level still recorded as its child. The way out goes
        // through the after-match state, whose evDone every container takes.
        evAftermath.Send();
        // Has to come after evAftermath: in GameStatePlayCampaignGame the level has no transition
        // on evDone, while the after-match state leaves the container on it.
        evDone.Send();
        return true;
    }
    switch (event.Id()) {
        case EVENT_QUANT:
            if (m_firstUpdate) {
                STARTUP_TIMER(timer, "GameStateLevel::FirstUpdate");
                eEvent(EV_PLAY_STARTED).Send();
                m_firstUpdate = false;
                m_secondUpdate = true;
            } else if (m_secondUpdate) {
                STARTUP_TIMER(timer, "GameStateLevel::SecondUpdate");
                eEvent(EV_PLAY_SECOND_UPDATE).Send();
                m_secondUpdate = false;
                // Runs on the second tick after every activation, a return to the level included.
                ApplyCampaignCrowns();
            }
            return false;
        case EV_MENU_KEY: {
            if (Game::IsConsoleVisible()) return true;
            Game::Ui::IngameMenuWindow* menu = Game::Ui::IngameMenuWindow::Existing();
            // A waiting message goes before the menu: with one message pending, the first press
            // closes it and the next one opens the menu.
            if (Game::Ui::IsMainGameWindowOnTop()) {
                if (Game::Ui::StdMessagesQueue::Instance().IsBusy())
                    Game::Ui::ZQMessageBox::CloseCurrent();
                else if (menu)
                    menu->Open();
            } else if (menu && menu->IsTopWindow()) {
                // Closed only when the menu itself is on top; with another window above it the key
                // does nothing.
                menu->Close();
            }
            return true;
        }
        case EV_FLUSH_MESSAGES_KEY:
            if (!Game::IsConsoleVisible() && Game::Ui::IsMainGameWindowOnTop() && Game::Ui::StdMessagesQueue::Instance().IsBusy())
                Game::Ui::StdMessagesQueue::Instance().Flush();
            // Consumed also when the console is open, another window is on top or no message is
            // waiting.
            return true;
        default:
            return false;
    }
}

void GameStateLevel::Subscribe(EventSubscription& subscription) {
    for (int id : {EVENT_QUANT, EV_MENU_KEY, EV_FLUSH_MESSAGES_KEY, 7000271, 7000268}) subscription.Subscribe(id);
}

void GameStateLevel::OnDeactivate() {
    State::OnDeactivate();
    GameStateInitGameHelper::Release();
}

void GameStateLevel::ApplyCampaignCrowns() {
    Game::Application& application = Game::Application::Instance();
    Game::ProfileManager* profiles = application.GetProfileManager();
    Game::CampaignsManager* campaigns = application.GetCampaignsManager();
    // Outside a campaign, or without a profile manager or a current player, nothing is added and
    // nothing is reported.
    if (!profiles || !campaigns) return;
    Campaigns::Campaign* campaign = campaigns->GetCurrentCampaign();
    Game::PlayerManager* players = Game::PlayerManager::Get();
    Game::Player* player = players ? players->GetCurrentPlayer() : nullptr;
    if (!campaign || !player) return;
    const std::string_view campaignName = campaign->Name();
    // The current mission is turned into the level's tag through the campaign's text; the records
    // are then asked for their crowns by that tag.
    const eTag level(std::string(campaign->Text(campaigns->data.currentMission)));
    std::vector<eTag> crowns;
    const Game::CampaignStatistics& statistics = profiles->GetProfile().Statistics();
    // The search does not stop at the first match: all records with the campaign's name add to the
    // same list.
    for (int i = 0; i < statistics.Count(); ++i) {
        const Game::CampaignStatisticInfo& record = statistics.At(i);
        if (record.name.size() == campaignName.size() && record.name == campaignName)
            record.CollectCrownsForMission(level, crowns);
    }
    for (const eTag& crown : crowns) player->AddSpell(crown.c_str());
}

}  // namespace GameStates
