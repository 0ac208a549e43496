#pragma once
// The panel "INTERNET_WAITING" of the main game window while players lag in a multiplayer game:
// one row ("TMP_LIST_FRACTION1" to "4" of the owner) per lagging player. The library reports each
// player's lag (7100080 {lag, client id 0..3}, only heard while the owner is open); the engine's
// update (13065) applies the show or hide asked for, at most once every 3 s, and on the host
// counts each lagging player's 15 seconds down, after which the row's kick button ("KickWaitPlayer")
// shows. It is not a window of its own: the owner's controls change.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Eventable.h"
#include "engine/core/HRTime.h"

namespace Game::Ui {

class BasicWindow;

class WaitingPlayersWindow : public eEventable {
public:
    static constexpr const char* kWindowName = "INTERNET_WAITING";
    static constexpr int EV_LAG = 7100080;
    static constexpr int EV_UPDATE = 13065;
    static constexpr int kPlayers = 4;
    static constexpr double kChangeSeconds = 3.0;
    // A lagging player's countdown: one point per 150 ms, so 100 points in 15 s.
    static constexpr double kMsPerPoint = 150.0;

    struct Player {
        bool lagging = false;
        float progress = 0.0f;  // 0..100
    };

    explicit WaitingPlayersWindow(BasicWindow* owner);
    ~WaitingPlayersWindow() override;
    WaitingPlayersWindow(const WaitingPlayersWindow&) = delete;
    WaitingPlayersWindow& operator=(const WaitingPlayersWindow&) = delete;

    void HandleEvent(const eEvent& event) override;
    // The rows filled and the kick buttons bound; the chat input off.
    virtual void Open();
    // Times and players reset, the hint closed, the chat input on again.
    virtual void Close();

    // Nothing outside a multiplayer game.
    void Show();
    void Hide();
    bool IsShown() const { return m_shown; }
    // The host's kick of the lagging client: the library disconnects it, its row goes at once.
    // Nothing for an id outside 0..3.
    void Kick(int clientId);
    void FillRows();

    const Player& PlayerRecord(int clientId) const { return m_players[static_cast<size_t>(clientId)]; }
    BasicWindow* Owner() const { return m_owner; }

    // "KickWaitPlayer".
    static void RegisterActions();
    // The waiting panel of the main game window, or null.
    static WaitingPlayersWindow* Current();

private:
    void OnLag(bool lag, int32_t clientId);
    void OnUpdate();
    void BindKickButtons();
    std::string RowName(int row) const;

    BasicWindow* m_owner;
    bool m_shown = false;
    bool m_lastReport = false;
    int m_requested = 0;  // 0 nothing, 1 show, 2 hide
    eHRTimeImpl::eTicks m_lastChange = 0;
    eHRTimeImpl::eTicks m_lastProgress = 0;
    std::array<Player, kPlayers> m_players{};
};

}  // namespace Game::Ui
