/*
 * Empties the scene after a mission and then repeats the event that asked for it. OnActivate
 * stores the event's id, name and, for evLoadSelectedMission, its location; the first tick does
 * the work and sends the event anew, so the owning container decides where it leads.
 */
#include "Game/GameStates/states/GameStateUnloadLevel.h"

#include "Game/GameStates/LocationEventData.h"
#include "Game/GameStates/StateEvent.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "engine/scene/Manager.h"
#include "gamestates/EventSubscription.h"

namespace GameStates {

GameStateUnloadLevel::GameStateUnloadLevel(string name) : State(std::move(name)) {}

bool GameStateUnloadLevel::OnActivate(const eEvent& event) {
    State::OnActivate(event);
    m_followUpId = event.Id();
    m_followUpName = event.Name();
    if (m_followUpId == evLoadSelectedMission.id) {
        const auto* data = event.DataAs<Game::LocationEventData>();
        m_location = data ? data->Location() : xScene::eLocation();
    }
    if (Game::Ui::MainGameWindow* window = Game::Ui::MainGameWindow::Existing()) window->CloseInGame();
    return true;
}

bool GameStateUnloadLevel::ReceiveEvent(const eEvent& event) {
    if (event.Id() != EVENT_QUANT || !IsActive()) return false;
    xScene::eManager manager(1);
    manager.Prepare(xScene::eLocation());
    manager.Process();
    // Copied and reset before the send, so the stored id can't go out a second time.
    const int followUp = m_followUpId;
    m_followUpId = -1;
    // Only evLoadSelectedMission is rebuilt with its data. Any other event keeps id and name but
    // carries a blank eEventData: evDone goes out as evDone, and whatever data it came with is
    // dropped.
    if (followUp == evLoadSelectedMission.id)
        evLoadSelectedMission.Send(std::make_unique<Game::LocationEventData>(m_location));
    else
        eEvent(followUp, std::make_unique<eEventData>(), m_followUpName).Send();
    return true;
}

// The unloading waits for a tick, so without this subscription the state would not ask for the
// event it depends on.
void GameStateUnloadLevel::Subscribe(EventSubscription& subscription) { subscription.Subscribe(EVENT_QUANT); }

}  // namespace GameStates
