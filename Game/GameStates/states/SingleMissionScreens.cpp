// The single missions' screens: the menu, the mission dialog and the saved games.
#include <memory>

#include "Game/GameStates/BackEventData.h"
#include "Game/GameStates/LocationEventData.h"
#include "Game/GameStates/StateEvent.h"
#include "Game/GameStates/states/GameStateMainMenu.h"
#include "Game/GameStates/states/GameStateSelectMissionDialog.h"
#include "Game/GameStates/states/GameStateSelectSingleMissionSave.h"
#include "Game/GameStates/states/OpenerOf.h"
#include "Game/gui/RegisterGUIWindow.h"
#include "Game/gui/interface/windows/MissionLoadWindow.h"
#include "Game/gui/interface/windows/SelectSingleMissionWindow.h"
#include "Game/gui/interface/windows/SingleMissionMenuWinow.h"
#include "StdLibrary/Std/Assert.h"
#include "engine/core/Event.h"
#include "gamestates/EventSubscription.h"

namespace GameStates {

// Clears the other windows before opening the single mission menu, so the menu is not closed along
// with them.
bool GameStateSelectMission::OnActivate(const eEvent& event) {
    GameStateMainMenu::StartMenuVideos();
    State::OnActivate(event);
    Game::Ui::CloseAllWindows(false);
    if (Game::Ui::SingleMissionMenuWinow* menu = Game::Ui::SingleMissionMenuWinow::Existing()) menu->OpenSingleMenu();
    return true;
}

// Picking and starting are two separate events: the first only stores the location in m_picked,
// the second sends the stored one on with evLoadSelectedMission. True marks these two as handled;
// false hands everything else back to the container.
bool GameStateSelectMission::ReceiveEvent(const eEvent& event) {
    if (event.Id() == EV_MISSION_PICKED) {
        const auto* data = event.DataAs<Game::LocationEventData>();
        // A pick without location data resets m_picked to a default location, so an earlier choice
        // cannot be started by mistake.
        m_picked = data ? data->Location() : xScene::eLocation();
        return true;
    }
    if (event.Id() == EV_START_PICKED_MISSION) {
        evLoadSelectedMission.Send(std::make_unique<Game::LocationEventData>(m_picked));
        return true;
    }
    return false;
}

void GameStateSelectMission::Subscribe(EventSubscription& subscription) {
    subscription.Subscribe(EV_MISSION_PICKED);
    subscription.Subscribe(EV_START_PICKED_MISSION);
}

bool GameStateSelectMissionDialog::OnActivate(const eEvent& event) {
    if (Game::Ui::SelectSingleMissionWindow* dialog = Game::Ui::SelectSingleMissionWindow::Existing())
        dialog->OpenMissionChoice();
    return State::OnActivate(event);
}

void GameStateSelectMissionDialog::OnDeactivate() {
    if (Game::Ui::SelectSingleMissionWindow* dialog = Game::Ui::SelectSingleMissionWindow::Existing()) dialog->Close();
    State::OnDeactivate();
}

bool GameStateSelectSingleMissionSave::OnActivate(const eEvent& event) {
    State::OnActivate(event);
    // Paired with Release() in OnDeactivate; keep the two together when changing either.
    GameStateForOfWarInitHelper::Init(false);
    return true;
}

// Returns false even for the two events it acts on, so the container still gets to see them.
bool GameStateSelectSingleMissionSave::ReceiveEvent(const eEvent& event) {
    if (event.Id() == evLoadMissionDlg.id) {
        // The current opener is the fallback, so an event without data keeps the one already
        // known. An integer 1 gives 1, and a bool false gives 0.
        m_opener = OpenerOf(event, m_opener);
        if (Game::Ui::MissionLoadWindow* window = Game::Ui::MissionLoadWindow::Existing()) window->OpenWith(m_opener, 1);
    } else if (event.Id() == evBackToPreviousState.id) {
        ToPreviousState();
    }
    return false;
}

void GameStateSelectSingleMissionSave::Subscribe(EventSubscription& subscription) {
    subscription.Subscribe(evLoadMissionDlg.id);
    subscription.Subscribe(evBackToPreviousState.id);
}

// Chooses the way back by who opened the list: a running mission gets evBack, other openers get
// evSelectMission. With no opener recorded since the last deactivation, the assertion reports it
// and no event is sent.
void GameStateSelectSingleMissionSave::ToPreviousState() {
    const int mode = m_opener;
    if (mode == GDOM_UNDEFINED) {
        Assert(GDOM_UNDEFINED != mode);
        return;
    }
    if (mode == OPENER_INGAME)
        evBack.Send(std::make_unique<Game::BackEventData>(""));
    else
        evSelectMission.Send();
}

void GameStateSelectSingleMissionSave::OnDeactivate() {
    State::OnDeactivate();
    GameStateForOfWarInitHelper::Release();
    if (Game::Ui::MissionLoadWindow* window = Game::Ui::MissionLoadWindow::Existing(); window && window->IsOpened())
        window->Close();
    // Forgets the opener, so the next visit cannot return to the place this one came from.
    // ToPreviousState relies on the value until then.
    m_opener = GDOM_UNDEFINED;
}

}  // namespace GameStates
