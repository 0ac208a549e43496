/*
 * Runs the session room, where players take kingdoms on a mission map before a multiplayer game.
 * Open resets the state, reads the mission and draws up rows and markers; after that HandleEvent
 * drives the room from the library's events. A click or key merely asks for a kingdom, and the
 * slot is recorded when the library reports it taken. m_slots maps clients to kingdom numbers
 * counted from 1, with 0 for none, and m_transfers maps them to mission copies; rows, markers,
 * readiness and chat colours are derived from these. OnClose hands the kingdoms to the shared chat
 * state before emptying both maps.
 */
#include "Game/gui/interface/windows/multiplayer/MultiplayerFractionWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "GUI/StdControls/Counter.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Interfaces/System.h"
#include "GUI/SystemLevel/Windows/SystemMessage.h"
#include "Game/Utility/StringEventData.h"
#include "Game/Kingdoms/MultiplayerGameOptions.h"
#include "Game/SaveLoad/ZQOptions.h"
#include "Game/Utility/Localize.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/guiHelpers/NumberTexts.h"
#include "Game/gui/guiMainPage.h"
#include "Game/gui/interface/windows/minimap/Minimap.h"
#include "Game/gui/interface/windows/multiplayer/MultiplayerChatState.h"
#include "Game/gui/interface/windows/multiplayer/MultiplayerKeys.h"
#include "Game/gui/interface/windows/multiplayer/PeerText.h"
#include "Game/guiInterfacesImpl/GUI_ZOR_Render.h"
#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/FileUtils.h"
#include "StdLibrary/Std/StringParse.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/Replies.h"

namespace Game::Ui {

namespace {

namespace MP = Game::Multiplayer;
using namespace MultiplayerKeys;
constexpr int kLeftClick = 11;
constexpr const char* kFlagsSwitchOption = "game_specific/showvalidflagsonly";
constexpr const char* kFlagCounter = "COUNTER_flag_count";
constexpr const char* kMissionMap = "panel_mission_map";

// Builds names such as "TMP_FRACTION_PLACE3", whose last digit the click actions turn back into a
// number.
std::string Numbered(const char* prefix, int i) { return prefix + std::to_string(i); }

std::string Hex(uint32_t value) { return HexText(static_cast<int>(value)); }

// True is the starting value, for an option that Get leaves unwritten.
bool FlagsSwitch() {
    bool on = true;
    ZQOptions::Get(kFlagsSwitchOption, on);
    return on;
}

}  // namespace

MultiplayerFractionWindow& MultiplayerFractionWindow::Instance() {
    // Made after the interface's own tables, so it goes before them at exit.
    static MultiplayerFractionWindow window;
    return window;
}

MultiplayerFractionWindow::MultiplayerFractionWindow()
    : MultiplayerWindowTemplate(kWindowName), m_escapeKey(GUI::HotKey(Key(ESCAPE, 0)), this, "but_disconnect") {
    // Has the minimap built before this constructor ends; SetMission and OnAfterDraw both use it.
    Minimap::Instance();
    // EV_UPDATE is missing on purpose: StartCountdown switches it on for the length of the
    // countdown.
    for (const int id : {EV_CLIENT_JOINED, EV_CLIENT_LEFT, EV_CLIENT_READY, EV_IGNORED, EV_BACK, EV_KINGDOM_TAKEN,
                         EV_TRANSFER_STARTED, EV_TRANSFER_PROGRESS, EV_MISSION_COPY_COMPLETE})
        SetHandler(id, true);
}

// Prepares the room for one session. What the last one left is cleared first, then the mission is
// read, and the rows come last because they depend on the player limit. The base window's answer
// is returned, but the preparation does not wait on it.
bool MultiplayerFractionWindow::Open(int type, int mode, const xScene::eLocation& location, int playerLimit) {
    const bool opened = BasicWindow::Open(2, 0);
    m_location = location;
    // 0 means "as many as the mission has human players"; SetMission replaces it, so this has to
    // be set before that call.
    m_playerLimit = playerLimit;
    m_countdown = -1;
    m_slots.clear();
    m_transfers.clear();
    // Options are static and outlive the window, so a flag limit from an earlier session would
    // carry over without this.
    MultiplayerGameOptions::ResetDefaults();
    if (GUI::BaseComponent* counter = GUI::Application::Instance().FindComponent(kWindowName, kFlagCounter)) {
        GUI::Counter::SetListener(this, counter);
        if (auto* typed = dynamic_cast<GUI::Counter*>(counter)) {
            typed->ParseValues();
            const auto& values = typed->GetValues();
            // The counter works by index, so the entry whose text equals the default limit is
            // searched for. Without such an entry its selection is left alone.
            for (size_t i = 0; i < values.size(); ++i)
                if (values[i] == std::to_string(MultiplayerGameOptions::DEFAULT_FLAG_LIMIT)) typed->SelectIndex(static_cast<unsigned>(i));
        }
    }
    BindActions();
    SetSessionMode(mode);
    SetSessionType(type);
    // The result is not needed: a mission that cannot be read yet is tried again on
    // EV_MISSION_COPY_COMPLETE.
    SetMission(location);
    // The creator gets the start button and the flag counter, a joiner the ready button.
    const bool create = mode == SM_CREATE;
    GUI::AutoChangeProperty(this)
        .SetBool("but_start_visible", create)
        .SetBool("but_ready_visible", mode == SM_JOIN)
        .SetBool("but_start_active", false)
        .SetBool("panel_flag_count_vis", create);
    SetChildVisible("panel_frac_container", true);
    SetChildVisible("panel_loading_status", false);
    ShowMissionDescription();
    // Blanks the rows before RefreshRows at the end fills in the clients already in the session;
    // the other way round would wipe them.
    ResetRows();
    // Both buttons wait for UpdateReadiness, which runs on the session's events.
    SetChildActive("but_start", false);
    SetChildActive("but_ready", false);
    SetChildChecked("BUT_zero_flags", FlagsSwitch());
    RefreshRows();
    return opened;
}

// Attaches the click actions to the kingdom places and the kick buttons. The actions find their
// number from the name of the surrounding template, so one action serves all slots. A missing
// control asserts and ends the binding there.
void MultiplayerFractionWindow::BindActions() {
    GUI::Application& application = GUI::Application::Instance();
    for (int i = 1; i <= kMaxKingdoms; ++i) {
        GUI::BaseComponent* fracplace = application.FindComponent(kWindowName, Numbered("TMP_FRACTION_PLACE", i));
        Assert(fracplace);
        if (!fracplace) return;
        GUI::BaseComponent* fracselect = fracplace->FindChild("BUT_fracselect");
        Assert(fracselect);
        if (!fracselect) return;
        fracselect->SetEventAction(kLeftClick, "FractionItemClickAction", true);
        GUI::BaseComponent* playerplace = application.FindComponent(kWindowName, Numbered("TMP_LIST_FRACTION", i));
        Assert(playerplace);
        if (!playerplace) return;
        GUI::BaseComponent* playerkick = playerplace->FindChild("but_kick_player");
        Assert(playerkick);
        if (!playerkick) return;
        playerkick->SetEventAction(kLeftClick, "KickPlayer", true);
    }
}

// A mission file titled "abc" looks for "#abc_briefing"; without that key the resource name itself
// is shown.
void MultiplayerFractionWindow::ShowMissionDescription() {
    const std::string resource = m_location.MissionResource();
    const std::string key = "#" + FileUtils::ExtractFileTitle(resource) + "_briefing";
    GUI::AutoChangeProperty(this).SetString("mission_description", HasLocalizationKey(key) ? key : resource);
}

// Returns rows, places and selection marks to their empty state. With a player limit of 4, rows 1
// to 4 are visible and the rest hidden. Controls that the layout lacks are skipped.
void MultiplayerFractionWindow::ResetRows() {
    GUI::Application& application = GUI::Application::Instance();
    for (int i = 1; i <= kMaxKingdoms; ++i) {
        if (application.FindComponent(kWindowName, Numbered("TMP_LIST_FRACTION", i)))
            GUI::AutoChangeProperty(this, Numbered("TMP_LIST_FRACTION", i))
                .SetBool("visible", m_playerLimit >= i)
                .SetString("player_name", "")
                .SetString("team_name", "")
                .SetString("fraction_number_text", "")
                .SetString("fraction_color", "")
                .SetBool("progress_vis", false)
                .SetBool("but_kick_player_visible", false)
                .SetBool("PANEL_player_selection_vis", false);
        if (application.FindComponent(kWindowName, Numbered("TMP_FRACTION_PLACE", i)))
            GUI::AutoChangeProperty(this, Numbered("TMP_FRACTION_PLACE", i)).SetBool("fraction_active", true);
        if (application.FindComponent(kWindowName, Numbered("TMP_SELECT_FRACTION", i)))
            SetChildVisible(Numbered("TMP_SELECT_FRACTION", i).c_str(), false);
    }
}

// Reads the mission, then loads its picture and places the markers. An unreadable mission returns
// before the limit, picture and markers are touched. It may be called twice in one session: on
// opening, and after the mission has been copied.
bool MultiplayerFractionWindow::SetMission(const xScene::eLocation& location) {
    if (!ReadMultiplayerMissionInfo(location, m_mission)) return false;
    // A limit given by the caller is kept.
    if (m_playerLimit == 0) m_playerLimit = m_mission.HumanPlayerCount();
    Minimap::Instance().LoadPicture(location.MapName());
    PlaceMarkers();
    return true;
}

// Puts a numbered, coloured marker on the map for each human kingdom and labels its place in the
// list. The marker number is the index in m_mission.kingdoms plus 1, the same number m_slots
// holds.
void MultiplayerFractionWindow::PlaceMarkers() {
    int humans = m_mission.HumanPlayerCount();
    if (humans > kMaxKingdoms) {
        char text[64];
        std::snprintf(text, sizeof text, "%i players only available in multiplayer game!", kMaxKingdoms);
        xConsole::eWriter(xConsole::MODE_ERROR) << text << xConsole::endl;
        // The layout has no controls beyond kMaxKingdoms, so a larger mission is reported and cut
        // down.
        humans = kMaxKingdoms;
    }
    {
        // Hides the markers of the previous mission. The inner block ends this batch before the
        // loop below shows the ones in use.
        GUI::AutoChangeProperty hide(this);
        for (int i = 1; i <= kMaxKingdoms; ++i) hide.SetBool("fraction" + std::to_string(i) + "_visible", false);
    }
    GUI::BaseComponent* map = GUI::Application::Instance().FindComponent(kWindowName, kMissionMap);
    // The picture is drawn by the minimap in OnAfterDraw, so the panel needs no texture of its
    // own.
    if (map) GUI::AutoChangeProperty(this, kMissionMap).SetString("texture", "");
    // The map panel's size is the layout's: read once.
    static const int width = map ? map->GetPropertyValue<int>("width") : 0;
    static const int height = map ? map->GetPropertyValue<int>("height") : 0;
    for (int i = 1; i <= humans; ++i) {
        const MultiplayerMissionKingdom& kingdom = m_mission.kingdoms[static_cast<size_t>(i - 1)];
        // Skipped without renumbering, so the later kingdoms keep their slot numbers.
        if (!kingdom.humanPlayer) continue;
        const std::string colour = Hex(kingdom.color);
        const std::string n = std::to_string(i);
        {
            GUI::AutoChangeProperty marker(this);
            marker.SetBool("fraction" + n + "_visible", true).SetString("fraction" + n + "_color", colour);
            // The position is a fraction of the map. With a width of 250, x = 0.5 gives (250 - 50)
            // * 0.5 + 10 = 110, and 0 and 1 give 10 and 210, which keeps the marker within the
            // panel.
            const Vec2 at = m_mission.NormalisedPosition(kingdom.castleX, kingdom.castleY);
            // A castle at the rectangle's corner, or none, keeps the layout's place.
            if (std::fabs(at.x) > 0.00001f || std::fabs(at.y) > 0.00001f)
                marker.SetInt("fraction" + n + "_left", static_cast<int>((width - 50) * at.x) + 10)
                    .SetInt("fraction" + n + "_top", static_cast<int>((height - 50) * at.y) + 10);
        }
        GUI::AutoChangeProperty(this, Numbered("TMP_FRACTION_PLACE", i)).SetString("fraction_label", n).SetString("fraction_color", colour);
    }
    EnableMarkers();
}

// A kingdom can be clicked while nobody holds it and the local player is not ready; being ready
// locks all the places. Outside a session there is no local client, which counts as not ready.
void MultiplayerFractionWindow::EnableMarkers() {
    const MP::SessionClient* me = MP::MySessionClientID() == MP::NO_CLIENT ? nullptr : MP::GetSessionClient(MP::MySessionClientID());
    const bool ready = me && me->Ready;
    const int humans = std::min(m_mission.HumanPlayerCount(), kMaxKingdoms);
    for (int i = 1; i <= humans; ++i) {
        bool held = false;
        // Clients without a kingdom have slot 0 and match nothing, since i starts at 1.
        for (const auto& [client, slot] : m_slots) held = held || slot == i;
        if (GUI::Application::Instance().FindComponent(kWindowName, Numbered("TMP_FRACTION_PLACE", i)))
            GUI::AutoChangeProperty(this, Numbered("TMP_FRACTION_PLACE", i)).SetBool("fraction_active", !held && !ready);
    }
}

// Searches instead of indexing, so asking does not add an entry to m_slots.
int MultiplayerFractionWindow::SlotOf(uint32_t client) const {
    const auto found = m_slots.find(client);
    return found == m_slots.end() ? 0 : found->second;
}

// Slot 1 is kingdoms[0]. Slot 0 and slots past the mission's kingdoms give white.
std::string MultiplayerFractionWindow::SlotColor(int slot) const {
    if (slot < 1 || slot > static_cast<int>(m_mission.kingdoms.size())) return "WHITE";
    return Hex(m_mission.kingdoms[static_cast<size_t>(slot - 1)].color);
}

// Asks the library for a kingdom. Nothing is stored here: OnKingdomTaken records the slot when the
// event arrives, so a request without an answer leaves the room unchanged.
void MultiplayerFractionWindow::SelectKingdom(int slot) {
    if (slot < 1 || slot > kMaxKingdoms || slot > static_cast<int>(m_mission.kingdoms.size())) return;
    const uint32_t me = MP::MySessionClientID();
    // The focus moves before the checks below, so Enter reaches the start or ready button even
    // when the choice is turned down.
    FocusChild(me == MP::HOST_CLIENT ? "but_start" : "but_ready");
    const MP::SessionClient* client = me == MP::NO_CLIENT ? nullptr : MP::GetSessionClient(me);
    // A player who is ready can no longer change kingdom, and asking for the one already held
    // would send a needless request.
    if ((client && client->Ready) || m_slots[me] == slot) return;
    const MultiplayerMissionKingdom& kingdom = m_mission.kingdoms[static_cast<size_t>(slot - 1)];
    if (kingdom.humanPlayer)
        MP::SelectKingdom(kingdom.name);
    else
        xConsole::eWriter(1) << "AI-player kingdom can not be selected!" << xConsole::endl;
}

// Records the kingdom a client has taken, then updates its row, the markers and its team.
void MultiplayerFractionWindow::OnKingdomTaken(uint32_t client, const std::string& kingdom) {
    // The name comes from a peer: only a kingdom of the mission takes a slot.
    const int index = m_mission.IndexOf(kingdom);
    // A return here leaves the client's earlier slot untouched.
    if (index < 0) return;
    const MP::SessionClient* found = MP::GetSessionClient(client);
    xConsole::eWriter(1) << "kingdom \"" << kingdom << "\" selected by player \"" << (found ? ShownPeerName(found->Name) : "")
                         << "\"" << xConsole::endl;
    const int slot = index + 1;
    // Replaces the client's former slot, which frees that kingdom: EnableMarkers looks at the
    // current values. The entry is written even if no row is found.
    m_slots[client] = slot;
    if (const int row = RowOf(client))
        GUI::AutoChangeProperty(this, Numbered("TMP_LIST_FRACTION", row))
            .SetString("fraction_number_text", std::to_string(slot))
            .SetString("fraction_color", SlotColor(slot))
            .SetString("team_name", "sys:" + kingdom)
            .SetBool("PANEL_player_selection_vis", false);
    EnableMarkers();
    // Teams count from 1 for the library: a member of teams[1] joins team 2. The first match ends
    // the search, and a kingdom in no team sets none.
    for (size_t team = 0; team < m_mission.teams.size(); ++team)
        for (const KingdomDescriptor& member : m_mission.teams[team])
            if (member.GetName().str() == kingdom) {
                MP::SetClientsTeam(client, static_cast<int>(team) + 1);
                return;
            }
}

// Rebuilds the shared map from kingdom to player out of m_slots. It starts from empty, so players
// who left or changed kingdom drop out. Clients with slot 0 are not entered, and one that the
// library no longer lists gets an empty name.
void MultiplayerFractionWindow::RebuildChatState() {
    MultiplayerChatState& state = GetMultiplayerChatState();
    state.clear();
    const int humans = m_mission.HumanPlayerCount();
    for (int i = 1; i <= humans; ++i) {
        const MultiplayerMissionKingdom& kingdom = m_mission.kingdoms[static_cast<size_t>(i - 1)];
        for (const auto& [client, slot] : m_slots) {
            if (slot != i) continue;
            const MP::SessionClient* found = MP::GetSessionClient(client);
            state[KingdomDescriptor(eTag(kingdom.name))] = {client, found ? found->Name : std::string()};
        }
    }
}

void MultiplayerFractionWindow::OnClose() {
    ZQOptions::Set(kFlagsSwitchOption, xDda::eValue::Of(IsChildChecked("BUT_zero_flags")));
    // Must come before the maps are cleared: the chat and the after-match screens use this result
    // once the room is closed.
    RebuildChatState();
    m_slots.clear();
    m_transfers.clear();
    StopCountdown();
    MultiplayerWindowBase::OnClose();
}

// Answers 2 for input that is taken and 0 for what is left to others. Every key event that gets
// past the first two checks is taken, even one that does nothing here.
int MultiplayerFractionWindow::OnInput(const GUI::InputEvent& event) {
    if (guiMainPage::IsEditorShown() || BasicWindow::OnInput(event) == 2) return 2;
    if (!event.IsKey()) return 0;
    for (int i = 1; i <= kMaxKingdoms; ++i)
        if (IsRelease(event, static_cast<uint32_t>(i + 1))) {
            SelectKingdom(i);
            return 2;
        }
    // Tried before Enter; the key is tied to but_disconnect in the constructor.
    if (m_escapeKey.Process(event)) return 2;
    PressFocusedOnEnter(*this, event);
    return 2;
}

// Draws the mission picture into the map panel after the window. With another renderer, or without
// metrics for the panel, nothing is drawn.
void MultiplayerFractionWindow::OnAfterDraw(float seconds) {
    GUI::FPoint size;
    GUI::FPoint origin;
    auto* render = dynamic_cast<GUI_ZOR_Render*>(GUI::System::GetRender());
    if (!render || !Minimap::GetPanelMetrics(kWindowName, kMissionMap, size, origin, 0)) return;
    Minimap::Instance().DrawBackground(origin, size, false, *render);
    // The markers were drawn under the picture: they are drawn again over it.
    GUI::BaseComponent* map = GUI::Application::Instance().FindComponent(kWindowName, kMissionMap);
    if (!map) return;
    for (GUI::BaseComponent* child : map->GetChildren())
        if (auto* visual = dynamic_cast<GUI::VisualComponent*>(child); visual && visual->GetPropertyValue<bool>("visible"))
            visual->DrawTree(seconds);
}

std::string MultiplayerFractionWindow::GetKingdomColor(const KingdomDescriptor& kingdom) const {
    const int index = m_mission.IndexOf(kingdom.GetName().str());
    return index < 0 ? "WHILE" : Hex(m_mission.kingdoms[static_cast<size_t>(index)].color);
}

// Passes the creator's flag limit on to the options. Text that is empty, not a number or below 0
// leaves the old limit; 0 itself is accepted.
void MultiplayerFractionWindow::OnCounterChanged(const std::string& value, GUI::Counter* counter) {
    if (GetSessionMode() != SM_CREATE || !counter || counter->GetName() != kFlagCounter) return;
    int limit = 0;
    if (!value.empty() && StdLib::ParseInt(value.data(), static_cast<int>(value.size()), limit) && limit >= 0)
        MultiplayerGameOptions::SetFlagLimit(limit);
}

// Keeps the room in step with the session. The pattern in the client cases is to change the maps
// first, then redraw the rows and rebuild the chat state, and to update the readiness last, since
// it reads the slots.
void MultiplayerFractionWindow::HandleEvent(const eEvent& event) {
    MultiplayerWindowBase::HandleEvent(event);
    switch (event.Id()) {
    case EV_UPDATE:
        CountdownStep();
        return;
    case EV_BACK: {
        // A closed room ignores the event, so it shows no error box for a session it is not
        // displaying.
        if (!IsOpened()) return;
        StopCountdown();
        Close();
        const auto* data = event.DataAs<StringEventData>();
        // Shown after the window has closed; an event without a text closes it silently.
        if (data && !data->Text().empty()) GUI::ShowLocalizedSystemMessage(data->Text().c_str(), "#uiTitleError", nullptr);
        return;
    }
    case EV_KINGDOM_TAKEN:
        if (const auto* data = event.DataAs<MP::KingdomTakenEventData>()) {
            OnKingdomTaken(data->clientId, data->kingdom);
            if (IsOpened()) RebuildChatState();
            // NO_CLIENT makes every player go by the library's Ready flag. With the client's own
            // id, holding a slot would already count as being ready.
            UpdateReadiness(MP::NO_CLIENT, KINGDOM_TAKEN);
        }
        return;
    case EV_CLIENT_JOINED:
        if (const auto* data = event.DataAs<MP::ClientEventData>()) {
            // A newcomer has no kingdom yet, so a countdown that is under way must not go on to
            // start the game.
            StopCountdown();
            m_transfers[data->client.id] = MP::InvalidTransferSessionID();
            RefreshRowFlags();
            RefreshRows();
            if (IsOpened()) RebuildChatState();
            UpdateReadiness(data->client.id, CLIENT_JOINED);
        }
        return;
    case EV_CLIENT_LEFT:
        if (const auto* data = event.DataAs<MP::ClientIdEventData>()) {
            m_transfers[data->clientId] = MP::InvalidTransferSessionID();
            // Comes before the erasing below, because it writes entries for this client back into
            // both maps.
            ClearRow(data->clientId);
            // The library no longer lists the client: its kingdom is free whether or not a row
            // was found for it.
            m_slots.erase(data->clientId);
            m_transfers.erase(data->clientId);
            // The id is passed on so that the client gets no row should the list still hold it.
            RefreshRowFlags(data->clientId);
            RefreshRows(data->clientId);
            if (IsOpened()) RebuildChatState();
            UpdateReadiness(data->clientId, CLIENT_LEFT);
        }
        return;
    case EV_CLIENT_READY:
        if (const auto* data = event.DataAs<MP::ClientIdEventData>()) {
            EnableMarkers();
            UpdateReadiness(data->clientId, CLIENT_READY);
            // Only the host counts down, and it begins on its own ready event, the one that Ready
            // asked for.
            if (data->clientId == MP::HOST_CLIENT && MP::MySessionClientID() == MP::HOST_CLIENT) StartCountdown();
        }
        return;
    case EV_MISSION_COPY_COMPLETE:
        // The local copy is complete, so its progress bar goes off and the mission, which may have
        // been unreadable on opening, is read again with its picture and markers.
        m_transfers[MP::MySessionClientID()] = MP::InvalidTransferSessionID();
        SetMission(m_location);
        RefreshRowFlags();
        return;
    case EV_TRANSFER_STARTED:
        if (const auto* data = event.DataAs<MP::TransferEventData>()) {
            // The host may be sending to several clients and stores the transfer under the one
            // that the network handle belongs to; an unknown handle is ignored.
            if (MP::MySessionClientID() == MP::HOST_CLIENT) {
                if (const MP::SessionClient* client = MP::GetSessionClient(data->networkHandle))
                    m_transfers[client->id] = data->transfer;
            } else {
                // A joiner makes sure of its own entry; try_emplace keeps a value that is already
                // there.
                m_transfers.try_emplace(MP::MySessionClientID(), MP::InvalidTransferSessionID());
            }
            RefreshRowFlags();
        }
        return;
    case EV_TRANSFER_PROGRESS:
        if (const auto* data = event.DataAs<MP::TransferEventData>()) {
            // A percent from a peer is shown within 0..100.
            const int percent = std::clamp(data->percent, 0, 100);
            char text[16];
            // A reported 130 was cut to 100 and shows as "100%"; with the range limited, the text
            // fits the buffer easily.
            std::snprintf(text, sizeof text, "%i%%", percent);
            // The event names a transfer and not a client, so the rows are found by comparing ids,
            // and clients sharing one transfer are all updated.
            for (const auto& [client, transfer] : m_transfers) {
                if (transfer != data->transfer) continue;
                if (const int row = RowOf(client))
                    GUI::AutoChangeProperty(this, Numbered("TMP_LIST_FRACTION", row))
                        .SetString("progress_text", text)
                        .SetInt("progress_value", percent)
                        .SetBool("progress_vis", true);
            }
        }
        return;
    default:
        return;
    }
}

}  // namespace Game::Ui
