/*
 * Shows the saved games of the campaign and finds the way back when the player leaves without
 * loading. Activation and the later opening events both store who opened the list in m_opener, and
 * ToPreviousState reads it to choose the event to send. The fog of war helper is taken on
 * activation and must be released on deactivation.
 */
#include "Game/GameStates/states/GameStateSelectCampaignSave.h"

#include <memory>

#include "Game/GameStates/BackEventData.h"
#include "Game/GameStates/StateEvent.h"
#include "Game/GameStates/states/OpenerOf.h"
#include "Game/gui/interface/windows/IngameMenuWindow.h"
#include "Game/gui/interface/windows/MissionLoadWindow.h"
#include "Game/gui/interface/windows/StrategicMapWindow.h"
#include "gamestates/EventSubscription.h"

namespace GameStates {

bool GameStateSelectCampaignSave::OnActivate(const eEvent& event) {
    State::OnActivate(event);
    GameStateForOfWarInitHelper::Init(false);
    // The opener comes with the second delivery of the opening event; the first one brought the
    // container here.
    m_opener = OpenerOf(event, m_opener);
    // The window is optional: without it the state is still entered, and m_opener is already
    // stored.
    if (Game::Ui::MissionLoadWindow* window = Game::Ui::MissionLoadWindow::Existing()) window->OpenWith(m_opener, 0);
    return true;
}

bool GameStateSelectCampaignSave::ReceiveEvent(const eEvent& event) {
    if (event.Id() == evLoadCampaignDlg.id || event.Id() == evLoadMissionDlg.id) {
        m_opener = OpenerOf(event, m_opener);
        // The opener is only noted here; false leaves the event unhandled.
        return false;
    }
    if (event.Id() == evBackToPreviousState.id) return ToPreviousState();
    return false;
}

void GameStateSelectCampaignSave::Subscribe(EventSubscription& subscription) {
    subscription.Subscribe(evBackToPreviousState.id);
    subscription.Subscribe(evLoadCampaignDlg.id);
}

bool GameStateSelectCampaignSave::ToPreviousState() {
    // Only OPENER_MENU is tested, so OPENER_UNDEFINED goes back to the game just as OPENER_INGAME
    // does.
    if (m_opener == OPENER_MENU) {
        const Game::Ui::StrategicMapWindow* map = Game::Ui::StrategicMapWindow::Existing();
        // The menu opener covers two places, and an open map tells them apart: open means back to
        // the map, closed or absent means evBack.
        if (map && map->IsOpened()) {
            evSelectCampaignMission.Send();
            return true;
        }
        evBack.Send(std::make_unique<Game::BackEventData>(""));
        return false;
    }
    if (Game::Ui::IngameMenuWindow* menu = Game::Ui::IngameMenuWindow::Existing()) menu->Close();
    evBackToGame.Send();
    return true;
}

// Undoes OnActivate in reverse order: the helper first, the base state last.
void GameStateSelectCampaignSave::OnDeactivate() {
    GameStateForOfWarInitHelper::Release();
    State::OnDeactivate();
}

}  // namespace GameStates
