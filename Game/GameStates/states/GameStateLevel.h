#pragma once
// A mission being played. Activation readies the camera and fog of war, puts back the camera the
// scene saved, stops the menu videos, switches the scene to game mode and picks the current
// player; the next two ticks announce the play (7000077, then 7000079 and the campaign's crowns).
// The in-game menu keys: 7200060 closes a pending game message or opens or closes the in-game
// menu, 7200059 flushes the game messages.
#include "Game/engine_control/GameStateInitGameHelper.h"
#include "gamestates/State.h"

namespace GameStates {

class GameStateLevel : public State, public GameStateInitGameHelper {
public:
    static constexpr int EV_PLAY_STARTED = 7000077;
    static constexpr int EV_PLAY_SECOND_UPDATE = 7000079;
    static constexpr int EV_MENU_KEY = 7200060;
    static constexpr int EV_FLUSH_MESSAGES_KEY = 7200059;

    explicit GameStateLevel(string name) : State(std::move(name)) {}
    string StateClassName() const override { return "GameStateLevel"; }

    bool OnActivate(const eEvent& event) override;
    bool ReceiveEvent(const eEvent& event) override;
    void Subscribe(EventSubscription& subscription) override;
    void OnDeactivate() override;

    // In a running campaign, the crowns the profile holds for it that are not hidden in the
    // current level go into the current player's spell book.
    static void ApplyCampaignCrowns();

    // The play was announced (7000077) since the last activation.
    bool PlayStarted() const { return !m_firstUpdate; }

private:
    bool m_firstUpdate = false;
    bool m_secondUpdate = false;
};

}  // namespace GameStates
