/*
 * Splits the display of a match result over two steps. Activation only records what is to be
 * shown, and the next EVENT_QUANT closes the in-game window, opens or reopens the result window
 * and starts the music. m_pending links the steps: either entry event sets it, and the tick or the
 * deactivation clears it, so one activation shows its result at most once.
 */
#include "Game/GameStates/states/GameStateAftermath.h"

#include "Game/GameStates/StateEvent.h"
#include "Game/SaveLoad/GameStatistic.h"
#include "Game/Sound/MusicEntryPoints.h"
#include "Game/gui/interface/windows/AftermathWindow.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "engine/core/Event.h"
#include "engine/scene/SceneEvents.h"

namespace GameStates {

bool GameStateAftermath::OnActivate(const eEvent& event) {
    m_backFromCredits = false;
    QuietState::OnActivate(event);
    if (event.Id() == evAftermath.id) {
        const auto* result = event.DataAs<xScene::eIntEventData>();
        // An event without integer data counts as 0, which PlayResultMusic treats as a won
        // mission.
        m_result = result ? result->value : 0;
        m_pending = true;
        // From here on the scene holds a finished game: no save may be made of it.
        if (Game::GameStatistic* statistic = Game::GameStatistic::Get()) statistic->EndMatch();
    } else if (event.Id() == evBackToMainMenu.id) {
        m_pending = true;
        // m_result is left alone here, so the tick plays the music for the result that the last
        // evAftermath stored.
        m_backFromCredits = true;
    }
    return true;
}

void GameStateAftermath::OnDeactivate() {
    Game::Sound::PlayForState(1);
    m_pending = false;
    QuietState::OnDeactivate();
}

bool GameStateAftermath::ReceiveEvent(const eEvent& event) {
    if (event.Id() != EVENT_QUANT || !m_pending) return false;
    if (Game::Ui::MainGameWindow* game = Game::Ui::MainGameWindow::Existing()) game->CloseInGame();
    if (Game::Ui::AftermathWindow* window = Game::Ui::AftermathWindow::Existing()) {
        if (m_backFromCredits) {
            window->Reopen();
            window->PlayAfterCredits();
        } else {
            window->Open(m_result);
        }
    }
    PlayResultMusic(m_result);
    m_pending = false;
    return false;
}

void GameStateAftermath::PlayResultMusic(int lost) {
    static const eTag lostMusic("/music/loose_music");
    static const eTag wonMusic("/music/won_music");
    static const eTag menuMusic("/music/main_menu_music");
    Game::Sound::PlayForState(28);
    Game::Sound::PlayDefault({lost != 0 ? lostMusic : wonMusic, 0.1f, 0.1f});
    Game::Sound::PlayTag(menuMusic);
}

}  // namespace GameStates
