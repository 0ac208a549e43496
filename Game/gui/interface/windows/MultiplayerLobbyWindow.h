#pragma once
// The window "MPLAYER_LOBBY_NEW": the hub of multiplayer play over the local network and the
// online service. In join mode it lists the sessions found, in create mode the multiplayer
// missions; it carries the lobby chat, the players of the online lobby with their ratings and the
// way to the player's statistics. Creating and joining go through the two pop-ups; when the
// library confirms the session the lobby gives way to the session room.
#include <memory>
#include <string>
#include <vector>

#include "Game/SceneExtenders/InfrequentQuantSubscriber.h"
#include "Game/gui/guiHelpers/ButtonHotKey.h"
#include "Game/gui/interface/windows/MultiplayerWindowBase.h"
#include "Game/gui/interface/windows/multiplayer/LobbyLists.h"
#include "Game/gui/interface/windows/utils/MissionInfo.h"
#include "engine/net/Session.h"
#include "engine/scene/Location.h"

namespace Game::Ui {

class HintPanel;

class MultiplayerLobbyWindow : public MultiplayerWindowTemplate<MultiplayerLobbyWindow>,
                               public GUI::LogicWindowRegistrator<MultiplayerLobbyWindow>,
                               public InfrequentQuantSubscriber {
public:
    static constexpr const char* kWindowName = "MPLAYER_LOBBY_NEW";
    static constexpr const char* kClassName = "Game::Ui::MultiplayerLobbyWindow";
    static constexpr int EV_FOUND_SESSIONS_CHANGED = 7100028;
    static constexpr int EV_ERROR_TEXT = 7100042;
    static constexpr int EV_MY_STATS = 7100133;
    static constexpr int EV_PLAYER_STATS = 7100141;
    static constexpr int EV_LOBBY_PLAYER_ENTERED = 7100039;
    static constexpr int EV_LOBBY_PLAYER_LEFT = 7100040;
    static constexpr int EV_SERVER_LOST = 7100066;
    static constexpr int EV_NEW_SERVER = 7000147;
    static constexpr int EV_SESSION_LOBBY_SERVER = 7000149;
    static constexpr float kUpdatePeriod = 0.2f;

    MultiplayerLobbyWindow();
    ~MultiplayerLobbyWindow() override;
    static MultiplayerLobbyWindow* Instance() { return Get(); }

    // At layer 2, not blocking; false when it did not open.
    bool Open(int type, int mode);
    void Refresh() override;
    int OnInput(const GUI::InputEvent& event) override;
    void SetSessionType(int type) override;
    void SetSessionMode(int mode) override;
    std::string GetKingdomColor(const KingdomDescriptor& kingdom) const override;
    void HandleEvent(const eEvent& event) override;
    void OnInfrequentQuant() override;

    // From the server pop-up: sends evNewServer, then evSessionLobbyServer with the card of the
    // selected mission. Nothing without a selected mission.
    void OnCreateSession(const std::string& name, const std::string& password, bool competitive);
    // Joins the selected session (its password is dropped when it has none).
    void JoinSelectedSession(const std::string& password);
    // The selected session as found, or null.
    const Game::Multiplayer::FoundSession* FindSelectedSession() const;
    // Both pop-ups, once the session is confirmed: the lobby closes and the session room opens.
    void EnterSessionRoom();
    // The server pop-up's cancel: nothing selected, the mode applied again.
    void ClearSelection();

    void RefreshSessionList(bool forced);
    void SelectSession(const std::string& id) { m_selectedSession = id; }
    void SelectMission(const std::string& id) { m_selectedMission = id; }
    const std::string& SelectedSession() const { return m_selectedSession; }
    const std::string& SelectedMission() const { return m_selectedMission; }
    const MissionInfos& Missions() const { return m_missions; }
    const std::vector<LobbyPlayer>& Players() const { return m_players; }
    const xScene::eLocation& SessionLocation() const { return m_sessionLocation; }
    int SessionPlayerLimit() const { return m_sessionPlayerLimit; }
    HintPanel* GetHintPanel() const { return m_hintPanel.get(); }

    static void RegisterActions();

private:
    void CloseLobby();
    void UpdateButtons();

    std::string m_selectedSession;
    std::string m_selectedMission;
    MissionInfos m_missions;
    xScene::eLocation m_sessionLocation;
    int m_sessionPlayerLimit = 0;
    std::vector<LobbyPlayer> m_players;
    std::unique_ptr<HintPanel> m_hintPanel;
    bool m_missionListFilled = false;
    ButtonHotKey m_escapeKey;
    ButtonHotKey m_refreshKey;
    ButtonHotKey m_createKey;
    ButtonHotKey m_connectKey;
};

}  // namespace Game::Ui
