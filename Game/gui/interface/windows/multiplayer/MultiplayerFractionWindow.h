#pragma once
// The session room "MULT_FRACTION_NEW", where the players of one session meet before play: the
// mission's description and map picture with a marker per playable kingdom ("TMP_FRACTION_PLACE1"
// to "4"), the player rows ("TMP_LIST_FRACTION1" to "4") with their ready marks
// ("TMP_SELECT_FRACTION1" to "4"), and the host's two session options (the reward-flag limit of
// "COUNTER_flag_count" and the flags switch "BUT_zero_flags").
//
// Every change goes through the multiplayer library and comes back to every peer as its events:
// a kingdom taken (7100034), a client joined, left or ready (7100029, 7100030, 7100031), a map
// transfer started or progressing (7100090, 7100103) and this peer's copy complete (7100131). The
// room changes no shared state itself. When the host is ready, it counts 5 seconds down in the
// chat (one system line a second, on the engine update 13065) and starts the game; a client
// joining meanwhile stops the count.
#include <cstdint>
#include <map>
#include <string>

#include "GUI/StdControls/CounterListener.h"
#include "Game/gui/MultiplayerMissionInfo.h"
#include "Game/gui/guiHelpers/ButtonHotKey.h"
#include "Game/gui/interface/windows/MultiplayerWindowBase.h"
#include "Game/guiInterfacesImpl/GUI_ZOR_RenderListener.h"
#include "engine/core/HRTime.h"
#include "engine/net/Session.h"
#include "engine/scene/Location.h"

namespace GUI {
class BaseComponent;
}

namespace Game::Ui {

class MultiplayerFractionWindow : public MultiplayerWindowTemplate<MultiplayerFractionWindow>,
                                  public GUI_ZOR_RenderListener,
                                  public GUI::CounterListener {
public:
    static constexpr const char* kWindowName = "MULT_FRACTION_NEW";
    static constexpr int EV_UPDATE = 13065;
    static constexpr int EV_BACK = 7100044;
    static constexpr int EV_KINGDOM_TAKEN = 7100034;
    static constexpr int EV_IGNORED = 7100032;
    static constexpr int EV_TRANSFER_STARTED = 7100090;
    static constexpr int EV_TRANSFER_PROGRESS = 7100103;
    static constexpr int EV_MISSION_COPY_COMPLETE = 7100131;
    static constexpr int kMaxKingdoms = 4;
    static constexpr int kLastRow = 5;
    static constexpr int kCountdownSeconds = 5;
    // What changed for the readiness: a kingdom taken, a client joined, left, or is ready.
    enum Change { KINGDOM_TAKEN = 0, CLIENT_JOINED = 1, CLIENT_LEFT = 2, CLIENT_READY = 3 };

    // The one instance, made on first use (with the minimap, which draws the mission's picture).
    static MultiplayerFractionWindow& Instance();

    // Opens at layer 2, not blocking, for the session's type, mode, mission location and player
    // limit (0: the mission's number of human-player kingdoms). Answers whether it opened.
    bool Open(int type, int mode, const xScene::eLocation& location, int playerLimit);
    // Reads the mission; on success the limit is settled, the picture loaded and the markers
    // placed. False when it cannot be read.
    bool SetMission(const xScene::eLocation& location);

    void OnClose() override;
    int OnInput(const GUI::InputEvent& event) override;
    void OnAfterDraw(float seconds) override;
    // "0x%x" of the mission kingdom's colour; "WHILE" for a kingdom the mission does not list.
    std::string GetKingdomColor(const KingdomDescriptor& kingdom) const override;
    void OnCounterChanged(const std::string& value, GUI::Counter* counter) override;
    void HandleEvent(const eEvent& event) override;

    // ---- kingdoms (FractionItemClickAction)
    // Slot i (1 to 4) of the mission's kingdoms: the library is asked for a human-player kingdom;
    // a computer kingdom is refused on the console; one's own again, or being ready, asks nothing.
    void SelectKingdom(int slot);
    void PlaceMarkers();
    void EnableMarkers();
    void RebuildChatState();

    // ---- players, readiness and start
    // The host's start: asks first when kingdoms would stay free, then readies the host.
    void Start();
    // The host's confirmation of a start with free kingdoms, and a client's ready.
    static void Ready();
    // Leaves the room: the count stops and evBack goes with an empty text.
    void Leave();
    // The host sends the client of row `row` (1-based) away.
    void KickRow(int row);
    void RefreshRows(uint32_t leaveOut = Game::Multiplayer::NO_CLIENT);
    void RefreshRowFlags(uint32_t leaveOut = Game::Multiplayer::NO_CLIENT);
    void ClearRow(uint32_t client);
    void ShowReadyMarks(uint32_t client, bool shown);
    void UpdateReadiness(uint32_t changed, Change change);

    int HumanKingdomCount() const { return m_mission.HumanPlayerCount(); }
    int PlayerLimit() const { return m_playerLimit; }
    const xScene::eLocation& Location() const { return m_location; }
    const MultiplayerMissionInfo& Mission() const { return m_mission; }
    // The client's slot (0: none); looking a client up does not add it here.
    int SlotOf(uint32_t client) const;
    int Countdown() const { return m_countdown; }
    // The client's row: its 1-based place among the session's clients, 0 when it has none.
    static int RowOf(uint32_t client);

    static void RegisterActions();

private:
    MultiplayerFractionWindow();
    void BindActions();
    void ShowMissionDescription();
    void ResetRows();
    void OnKingdomTaken(uint32_t client, const std::string& kingdom);
    void StartCountdown();
    void CountdownStep();
    void StopCountdown();
    std::string SlotColor(int slot) const;

    xScene::eLocation m_location;
    MultiplayerMissionInfo m_mission;
    int m_playerLimit = 0;
    std::map<uint32_t, int> m_slots;
    std::map<uint32_t, Game::Multiplayer::GUID> m_transfers;
    eHRTimeImpl::eTicks m_lastTick = 0;
    int m_countdown = -1;
    ButtonHotKey m_escapeKey;
};

}  // namespace Game::Ui
