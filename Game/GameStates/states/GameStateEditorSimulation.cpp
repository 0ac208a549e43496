/*
 * Plays the edited level inside the editor and lets the user switch between the game interface and
 * the editor's view. OnActivate looks for a player, prepares the game helper and calls SetRunning;
 * the next tick sends the delayed announcement of play and, without a player, the request to
 * finish. m_running says whether the game interface is in view, not whether the state is active,
 * and both the view switch and the key handler depend on it.
 */
#include "Game/GameStates/states/GameStateEditorSimulation.h"

#include <memory>

#include "Game/GameStates/IntPairEventData.h"
#include "Game/GameStates/OnConsoleLoadLevel.h"
#include "Game/GameStates/StateEvent.h"
#include "Game/PlayerManagement/PlayerSelection.h"
#include "Game/gui/guiMainPage.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneEvents.h"
#include "gamestates/EventSubscription.h"

namespace GameStates {

namespace {

constexpr int EV_UNUSED_271 = 7000271;
constexpr int EV_UNUSED_268 = 7000268;

// The first byte of the view switch's data: a byte, or the low byte of an integer.
bool ViewSwitchByte(const eEvent& event, uint8_t& byte) {
    if (const auto* value = event.DataAs<xScene::eByteEventData>()) {
        byte = value->value;
        return true;
    }
    if (const auto* value = event.DataAs<xScene::eIntEventData>()) {
        // Only the low byte counts: 256 gives 0 and asks for the game interface, while 257 gives 1
        // and asks for the editor's view.
        byte = static_cast<uint8_t>(value->value & 0xFF);
        return true;
    }
    return false;
}

}  // namespace

void GameStateEditorSimulation::SetRunning(bool running) {
    m_running = running;
    Game::Ui::ShowGameInterface(running);
    // Hiding leaves m_startPending as it is; an announcement still waiting is held back until the
    // interface runs again, since the tick tests both flags.
    if (!running) return;
    m_startPending = true;
    eEvent(EV_SHOW_GAME_VIEW, std::make_unique<Game::IntPairEventData>(0, -1)).Send();
}

bool GameStateEditorSimulation::OnActivate(const eEvent& event) {
    m_startPending = true;
    // A missing player is only noted here. The activation still runs to its end, and the tick
    // sends evFinishSimulation.
    m_playerMissing = !Game::EnsureCurrentPlayer();
    if (m_playerMissing)
        xConsole::eWriter(xConsole::MODE_ERROR) << "Can't set current player for simulation mode. Check kingdoms properties"
                                                << xConsole::endl;
    GameStateInitGameHelper::Init(false);
    State::OnActivate(event);
    SetRunning(true);
    return true;
}

bool GameStateEditorSimulation::ReceiveEvent(const eEvent& event) {
    if (!IsActive()) return false;
    switch (event.Id()) {
        case EVENT_QUANT:
            // The flag is cleared before the send, so a tick announces play once for each request.
            // Without a player, the first tick sends this announcement and then
            // evFinishSimulation.
            if (m_running && m_startPending) {
                m_startPending = false;
                eEvent(EV_PLAY_STARTED).Send();
            }
            // No player to play for: the container ends the simulation at once.
            if (m_playerMissing) evFinishSimulation.Send();
            break;
        case EV_VIEW_SWITCH: OnViewSwitch(event); break;
        case EVENT_CONSOLE_LOAD_LEVEL: OnConsoleLoadLevel(event); break;
        case EV_KEY: OnKey(event); break;
        default: break;
    }
    return false;
}

void GameStateEditorSimulation::OnViewSwitch(const eEvent& event) {
    uint8_t byte = 0;
    // While OnKey is ending the view, switches are ignored. OnKey has already cleared m_running,
    // so a byte of 0 arriving then would otherwise show the game interface again.
    if (m_ending || !ViewSwitchByte(event, byte)) return;
    // A switch to the view already shown does nothing. Going back to the game passes through
    // SetRunning, so play is announced again.
    if (byte != 0 && m_running) {
        m_running = false;
        Game::Ui::ShowGameInterface(false);
    } else if (byte == 0 && !m_running) {
        SetRunning(true);
    }
}

void GameStateEditorSimulation::OnKey(const eEvent& event) {
    if (!m_running) return;
    const auto* key = event.DataAs<xScene::eIntEventData>();
    if (!key || (key->value != KEY_F2 && key->value != KEY_F3)) return;
    // Both flags change before the calls below, so an event that those calls cause already finds
    // the view ending and not running.
    m_ending = true;
    m_running = false;
    Game::Ui::ShowGameInterface(false);
    if (xScene::eScene::the) xScene::eScene::the->GameMode(true);
    Game::guiMainPage::ShowEditor(true);
    m_ending = false;
}

void GameStateEditorSimulation::Subscribe(EventSubscription& subscription) {
    subscription.Subscribe(EVENT_QUANT);
    subscription.Subscribe(EVENT_CONSOLE_LOAD_LEVEL);
    subscription.Subscribe(EV_VIEW_SWITCH);
    subscription.Subscribe(EV_KEY);
    subscription.Subscribe(EV_UNUSED_271);
    subscription.Subscribe(EV_UNUSED_268);
}

void GameStateEditorSimulation::OnDeactivate() {
    State::OnDeactivate();
    GameStateInitGameHelper::Release();
    // Cleared directly, not through SetRunning(false), so leaving the state does not itself call
    // ShowGameInterface.
    m_running = false;
}

}  // namespace GameStates
