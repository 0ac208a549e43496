// The session room's players: their rows, readiness, the host's start with its countdown, the kick
// and the leave (MultiplayerFractionWindow.h).
#include <memory>

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Windows/SystemMessage.h"
#include "Game/GameStates/BackEventData.h"
#include "Game/GameStates/StateEvent.h"
#include "Game/Kingdoms/MultiplayerGameOptions.h"
#include "Game/SaveLoad/ZQOptions.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/interface/windows/multiplayer/MultiplayerFractionWindow.h"
#include "Game/gui/interface/windows/multiplayer/PeerText.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/net/Multiplayer.h"

namespace Game::Ui {

namespace {

namespace MP = Game::Multiplayer;

// Row 2 is "TMP_LIST_FRACTION2"; the click actions read the row back from that last digit.
std::string RowName(int row) { return "TMP_LIST_FRACTION" + std::to_string(row); }

// Null when the layout has no such row, so callers test it before use.
GUI::BaseComponent* Row(int row) {
    return GUI::Application::Instance().FindComponent(MultiplayerFractionWindow::kWindowName, RowName(row));
}

// Properties set on the row itself, one at a time.
void SetRow(GUI::BaseComponent& row, const char* name, const GUI::PropertyValue& value) { row.SetPropertyValue(name, value); }

// Hides an unused row and also empties it, so that nothing of an earlier player shows when the row
// is made visible again.
void ClearRowProperties(GUI::BaseComponent& row) {
    SetRow(row, "visible", GUI::PropertyValue(false));
    for (const char* text : {"player_name", "team_name", "fraction_number_text", "fraction_color"})
        SetRow(row, text, GUI::PropertyValue(std::string()));
    for (const char* flag : {"progress_vis", "but_kick_player_visible", "PANEL_player_selection_vis"})
        SetRow(row, flag, GUI::PropertyValue(false));
}

}  // namespace

// A row is the client's place in the library's list, counted from 1, and 0 means not listed. It is
// worked out afresh because a departure moves the later clients up.
int MultiplayerFractionWindow::RowOf(uint32_t client) {
    int row = 0;
    for (const MP::SessionClient& listed : MP::GetSessionClients()) {
        ++row;
        if (listed.id == client) return row;
    }
    return 0;
}

// Writes the rows from the library's client list, this window's slots and its transfers, then
// clears the rows left over. leaveOut is skipped before counting: with clients 1, 5 and 7 and 5
// left out, 7 gets row 2.
void MultiplayerFractionWindow::RefreshRows(uint32_t leaveOut) {
    const bool host = MP::MySessionClientID() == MP::HOST_CLIENT;
    int row = 0;
    for (const MP::SessionClient& client : MP::GetSessionClients()) {
        if (client.id == leaveOut) continue;
        ++row;
        GUI::BaseComponent* control = Row(row);
        // The row has been counted already, so a missing control does not shift the clients after
        // it.
        if (!control) continue;
        const int slot = SlotOf(client.id);
        const auto transfer = m_transfers.find(client.id);
        SetRow(*control, "visible", GUI::PropertyValue(true));
        SetRow(*control, "player_name", GUI::PropertyValue(ShownPeerName(client.Name)));
        SetRow(*control, "fraction_number_text", GUI::PropertyValue(slot > 0 ? std::to_string(slot) : std::string()));
        SetRow(*control, "fraction_color", GUI::PropertyValue(slot > 0 ? SlotColor(slot) : std::string("WHITE")));
        SetRow(*control, "progress_vis",
               GUI::PropertyValue(transfer != m_transfers.end() && transfer->second != MP::InvalidTransferSessionID()));
        // The kick button is for the host, and not on the host's own row.
        SetRow(*control, "but_kick_player_visible", GUI::PropertyValue(host && client.id != MP::HOST_CLIENT));
    }
    // Starts one past the last row used: after two clients, rows 3 to kLastRow are cleared.
    for (++row; row <= kLastRow; ++row)
        if (GUI::BaseComponent* control = Row(row)) ClearRowProperties(*control);
    EnableMarkers();
}

// The light version of RefreshRows for transfer changes: it counts rows in the same way but leaves
// names, kingdoms and unused rows alone.
void MultiplayerFractionWindow::RefreshRowFlags(uint32_t leaveOut) {
    const bool host = MP::MySessionClientID() == MP::HOST_CLIENT;
    int row = 0;
    for (const MP::SessionClient& client : MP::GetSessionClients()) {
        if (client.id == leaveOut) continue;
        ++row;
        GUI::BaseComponent* control = Row(row);
        if (!control) continue;
        const auto transfer = m_transfers.find(client.id);
        SetRow(*control, "progress_vis",
               GUI::PropertyValue(transfer != m_transfers.end() && transfer->second != MP::InvalidTransferSessionID()));
        SetRow(*control, "but_kick_player_visible", GUI::PropertyValue(host && client.id != MP::HOST_CLIENT));
    }
}

// The row is found through the library's list, so for a client no longer listed the controls stay
// as they are and the two map entries alone are reset.
void MultiplayerFractionWindow::ClearRow(uint32_t client) {
    if (const int row = RowOf(client)) {
        if (Row(row))
            GUI::AutoChangeProperty(this, RowName(row))
                .SetString("player_name", "")
                .SetString("team_name", "")
                .SetString("fraction_number_text", "")
                .SetString("fraction_color", "")
                .SetBool("but_kick_player_visible", false)
                .SetBool("progress_vis", false)
                .SetBool("PANEL_player_selection_vis", false);
        SetChildVisible(("TMP_SELECT_FRACTION" + std::to_string(row)).c_str(), false);
    }
    // Indexing creates missing entries, so a caller that wants the client gone has to erase from
    // both maps afterwards.
    m_slots[client] = 0;
    m_transfers[client] = MP::InvalidTransferSessionID();
}

// Shows or hides the ready marks on a client's row. For the local player it also sets the start or
// ready button to the opposite, which UpdateReadiness may overrule after its loop.
void MultiplayerFractionWindow::ShowReadyMarks(uint32_t client, bool shown) {
    const int row = RowOf(client);
    if (!row) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "index was not found for client #" << client << xConsole::endl;
        return;
    }
    SetChildVisible(("TMP_SELECT_FRACTION" + std::to_string(row)).c_str(), shown);
    if (Row(row)) GUI::AutoChangeProperty(this, RowName(row)).SetBool("PANEL_player_selection_vis", shown);
    if (client != MP::MySessionClientID()) return;
    SetChildActive(client == MP::HOST_CLIENT ? "but_start" : "but_ready", !shown);
}

// Works out who is ready after one client's change, sets the marks, then sets the local player's
// button. The changed client is judged by the kind of change, the others by the library's Ready
// flag. The host counts as ready once it has a kingdom, since its Ready flag is what begins the
// start.
void MultiplayerFractionWindow::UpdateReadiness(uint32_t changed, Change change) {
    const uint32_t me = MP::MySessionClientID();
    bool allReady = true;
    bool hostReady = false;
    bool done = false;
    for (const MP::SessionClient& client : MP::GetSessionClients()) {
        // Indexing adds a slot 0 entry for a client that has none; Start takes the size of this
        // map as the number of players.
        const int slot = m_slots[client.id];
        bool ready = false;
        bool shown = false;
        if (client.id != changed) {
            ready = (client.Ready || client.id == MP::HOST_CLIENT) && slot >= 1;
            shown = ready;
        } else if (change == CLIENT_LEFT) {
            // Someone leaving must not hold up the others, so the client counts as ready but gets
            // no mark.
            ready = true;
        } else {
            // A newcomer is not ready, whatever slot is stored under its id.
            ready = slot >= 1 && change != CLIENT_JOINED;
            shown = ready;
        }
        allReady = allReady && ready;
        ShowReadyMarks(client.id, shown);
        if (client.id == MP::HOST_CLIENT) hostReady = client.Ready;
        // True when there is nothing to confirm: the player is ready already or holds no kingdom.
        // It keeps but_ready inactive.
        if (client.id == me) done = (client.id == changed ? change != KINGDOM_TAKEN : client.Ready) || slot == 0;
    }
    // Written after the loop, because ShowReadyMarks has touched the same buttons. With the host
    // on slot 1 and a ready client on slot 2 but_start is active; once the host's own Ready flag
    // is set it is not, so the start is not given twice.
    if (me == MP::NO_CLIENT) return;
    if (me == MP::HOST_CLIENT)
        SetChildActive("but_start", allReady && !hostReady);
    else
        SetChildActive("but_ready", !done);
}

void MultiplayerFractionWindow::Start() {
    // m_slots also holds players without a kingdom, so its size counts players. Two players in a
    // mission for four get the question first, and its action goes on to Ready.
    if (static_cast<int>(m_slots.size()) < m_mission.HumanPlayerCount()) {
        GUI::ShowLocalizedSystemMessageWithActions("#uiBotMissionStart", "#uiBotMissionStart_header", "OnStartMultiplayerGameAction",
                                                   nullptr);
        return;
    }
    Ready();
}

// Only reports to the library. The countdown begins when the host's ready event comes back through
// HandleEvent.
void MultiplayerFractionWindow::Ready() { MP::ClientReadyToStartGame(); }

void MultiplayerFractionWindow::Leave() {
    // Stopped before the event goes out, so that the countdown cannot start a game the player is
    // leaving. The window itself is not closed here.
    StopCountdown();
    eEvent(GameStates::evBack.id, std::make_unique<BackEventData>(), GameStates::evBack.name).Send();
}

// Counts the list as RowOf does, so the row clicked and the client found agree. A row beyond the
// list does nothing.
void MultiplayerFractionWindow::KickRow(int row) {
    int place = 0;
    for (const MP::SessionClient& client : MP::GetSessionClients())
        if (++place == row) {
            // Returns at once, as disconnecting may change the list being walked.
            MP::DisconnectClient(client.id);
            return;
        }
}

// Announces the full number at once; the later numbers come from CountdownStep, which runs on
// EV_UPDATE and is therefore switched on here.
void MultiplayerFractionWindow::StartCountdown() {
    m_countdown = kCountdownSeconds;
    m_lastTick = eHRTimeImpl::RealCurrent();
    SendSystemChatLine(format("#uiMultStartWaiting %1%", m_countdown).str());
    SetHandler(EV_UPDATE, true);
}

void MultiplayerFractionWindow::StopCountdown() {
    SetHandler(EV_UPDATE, false);
    // -1 means that no countdown runs; CountdownStep returns on it.
    m_countdown = -1;
}

void MultiplayerFractionWindow::CountdownStep() {
    if (m_countdown < 0) return;
    const eHRTimeImpl::eTicks now = eHRTimeImpl::RealCurrent();
    // A step needs more than one second since the last, and the next second counts from now. A
    // pause of three seconds therefore takes one off the count, not three.
    if (eHRTimeImpl::ToSecond(eHRTimeImpl::Difference(now, m_lastTick)) <= 1.0) return;
    --m_countdown;
    m_lastTick = now;
    if (m_countdown > 0) {
        SendSystemChatLine(format("#uiMultStartWaiting %1%", m_countdown).str());
        return;
    }
    // Updates end before the game is started, so the start is not repeated on the next frame.
    SetHandler(EV_UPDATE, false);
    // Stored now so that the host's choice of flags is in the options before the game starts;
    // OnClose stores it again.
    ZQOptions::Set("game_specific/showvalidflagsonly", xDda::eValue::Of(IsChildChecked("BUT_zero_flags")));
    MultiplayerGameOptions options;
    MP::StartMultiplayerGame(&options);
}

}  // namespace Game::Ui
