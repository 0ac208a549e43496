#pragma once
// The after-match screen of a mission. Entered by evAftermath (its integer: 0 won, 1 lost) it
// waits for the next frame tick, then closes the in-game window, shows the result in the aftermath
// window and plays the music of a won or a lost mission. Entered again by evBackToMainMenu on the
// way back from the credits, it reopens the window with the after-credits video and the music of
// the result it holds. Leaving before that tick (evDone, evLoadSelectedMission) opens nothing.
// Entered by evAftermath it ends the scene's match at once (Game::GameStatistic::EndMatch): from
// then on every save of the game is refused.
#include "Game/GameStates/states/QuietState.h"

namespace GameStates {

class GameStateAftermath : public QuietState {
public:
    explicit GameStateAftermath(string name) : QuietState(std::move(name)) {}
    string StateClassName() const override { return "GameStateAftermath"; }

    bool OnActivate(const eEvent& event) override;
    void OnDeactivate() override;
    bool ReceiveEvent(const eEvent& event) override;

    // The music state for the after-match screen, then the won or lost song, then the menu music.
    static void PlayResultMusic(int lost);

    int Result() const { return m_result; }
    bool Pending() const { return m_pending; }

private:
    int m_result = 0;
    bool m_pending = false;
    bool m_backFromCredits = false;
};

}  // namespace GameStates
