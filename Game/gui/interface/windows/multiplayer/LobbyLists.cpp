/*
 * Fills the lobby's session, mission and player lists from the multiplayer library, the mission
 * records and the online players. Each filler wraps its list control, writes the items by a
 * running index and then sorts. The item's "tag" carries the session or mission id by which a
 * selection is found again, while for a player it carries the hint text. The session filler shares
 * one time stamp between its calls to limit unforced refreshes.
 */
#include "Game/gui/interface/windows/multiplayer/LobbyLists.h"

#include <cstdio>

#include "GUI/StdControls/ControlsListWrap.h"
#include "GUI/SystemLevel/Windows/LogicWindow.h"
#include "Game/Utility/Localize.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/interface/windows/multiplayer/ChatLine.h"
#include "Game/gui/interface/windows/multiplayer/PeerText.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/HRTime.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/Service.h"

namespace Game::Ui::LobbyLists {

namespace {

// 0 stands for "no refresh yet" and lets the next unforced call through.
eHRTimeImpl::eTicks& NextAllowedRefresh() {
    static eHRTimeImpl::eTicks next = 0;
    return next;
}

// "a:b" gives "b" and "b" gives "b". Only the first colon splits, so "a:b:c" gives "b:c". The
// markup is removed after the cut.
std::string MissionPart(const std::string& location) {
    const size_t colon = location.find(':');
    return StripChatMarkup(colon == std::string::npos ? location : location.substr(colon + 1));
}

// Markup and the hint's braces removed from a text that goes into a hint.
std::string HintSafe(const std::string& text) {
    // A brace in a peer's text would end the name{...} or about{...} section of the hint early.
    std::string out = StripChatMarkup(text);
    std::erase_if(out, [](char c) { return c == '{' || c == '}'; });
    return out;
}

}  // namespace

std::string SessionMissionName(const std::string& location) {
    if (location.empty()) return std::string();
    const std::string part = MissionPart(location);
    const std::string key = "#" + part + "_name";
    // The key itself is returned, not its translation; without a key the bare mission part is
    // shown.
    return HasLocalizationKey(key) ? key : part;
}

// Unlike the name, a missing type gives an empty text, as there is nothing readable to fall back
// on.
std::string SessionMissionType(const std::string& location) {
    if (location.empty()) return std::string();
    const std::string key = "#" + MissionPart(location) + "_type";
    return HasLocalizationKey(key) ? key : std::string();
}

void ResetRefreshTime() { NextAllowedRefresh() = 0; }

bool RefreshSessions(const GUI::LogicWindow& lobby, bool forced, const std::string& selectedSession) {
    if (!forced) {
        const eHRTimeImpl::eTicks now = eHRTimeImpl::RealCurrent();
        if (NextAllowedRefresh() != 0 && now < NextAllowedRefresh()) return false;
        // The time moves before the service is looked up, so an unforced call that then finds no
        // service still uses up its second.
        NextAllowedRefresh() = now + eHRTimeImpl::FromSecond(1.0);
    }
    if (!Game::Multiplayer::Service::FindService(Game::Multiplayer::Service::SESSIONS)) return false;
    const ControlsListWrap list(lobby, kSessionList, true);
    // Selection is off while items are rewritten and sorted, and comes back before the old session
    // is selected again.
    list.DisableSelection();
    int index = 0;
    for (const auto& [id, found] : Game::Multiplayer::GetFoundSessions()) {
        const Game::Multiplayer::GameSessionCard& card = found.card;
        // A session without a version is still listed; a version that is present has to pass the
        // check. Skipping leaves index alone, so the list gets no gap.
        if (!IsSanePeerText(card.name, kSessionNameLimit) || (!card.version.empty() && !IsSanePeerText(card.version, kPeerNameLimit)))
            continue;
        const uint32_t status = found.status;
        xConsole::eWriter(0) << "status " << card.name << " = " << static_cast<int>(status) << xConsole::endl;
        char ping[32];
        char players[32];
        std::snprintf(ping, sizeof ping, "%d ms", found.ping);
        std::snprintf(players, sizeof players, "%d/%d", found.players, card.maxPlayers);
        // The status masks overlap. 0x100 shows the private mark and keeps the OK icon; 0x1000
        // shows the started mark with the not-OK icon; 0x10 shows the wrong-version mark with the
        // not-OK icon; 0x1 sets both of those marks and the not-OK icon.
        GUI::AutoChangeProperty(list, index)
            .SetString("tag", Game::Multiplayer::GUIDToStr(id))
            .SetString("server_name", StripChatMarkup(card.name))
            .SetString("mission_name", SessionMissionName(card.location))
            .SetString("mission_type", SessionMissionType(card.location))
            .SetString("mission_ping", ping)
            .SetString("player_count", players)
            .SetString("game_version", StripChatMarkup(card.version))
            .SetString("ICON_OK_ico", (status & 0x1011u) == 0 ? "img_OK" : "img_notOK")
            .SetBool("TMP_LIST_PRIVATE_vis", (status & 0x100u) != 0)
            .SetBool("TMP_LIST_STARTED_vis", (status & 0x1001u) != 0)
            .SetBool("ICON_WRONGVERSION_vis", (status & 0x11u) != 0);
        ++index;
    }
    // Sorting moves items away from the order they were written in, so the selection below goes by
    // tag text and not by index.
    list.SortItems(true);
    list.EnableSelection();
    if (!selectedSession.empty()) list.SelectItemByNameFunc(selectedSession, false);
    return true;
}

bool FillMissions(GUI::LogicWindow& lobby, MissionInfos& missions, bool show, std::string& selectedMission) {
    // The records are read once and kept by the caller; an empty result is tried again at the next
    // call. This happens even when the list is not shown.
    if (missions.empty()) {
        missions.reserve(32);
        CollectMissions(kMissionFolder, missions);
    }
    if (!show) return false;
    const ControlsListWrap list(lobby, kMissionList, true);
    int index = 0;
    for (const MissionInfo& record : missions) {
        // Chosen in the order of the records, before sorting, so it need not be the top line of
        // the list. The caller's string is changed and keeps the choice for later calls.
        if (selectedMission.empty()) selectedMission = record.id;
        const std::string type = "#" + record.name + "_type";
        const std::string players = "#" + record.name + "_players";
        GUI::AutoChangeProperty(list, index++)
            .SetString("tag", record.id)
            .SetString("mission_name", GetMissionDisplayName(record))
            .SetString("mission_type", HasLocalizationKey(type) ? type : std::string())
            .SetString("player_count", HasLocalizationKey(players) ? players : std::string());
    }
    list.SortItems(true);
    list.EnableSelection();
    // A session needs a mission: with no records and no earlier choice the create button stays
    // inactive.
    lobby.SetChildActive("but_server_create", !selectedMission.empty());
    if (!selectedMission.empty()) list.SelectItemByNameFunc(selectedMission, false);
    return true;
}

// The name and the three ratings are cleaned one by one before the frame is put round them, so the
// braces and block tags in the result are the ones written here.
std::string PlayerHint(const LobbyPlayer& player) {
    const std::string name = HintSafe(player.name);
    return "name{" + name + "} about{<block>#Arena_elo_rating1v1 " +
           HintSafe(StatValueText(player.statistics, "ARENA_ELO_RATING_1V1")) +
           "</block><block>#Arena_elo_rating2v2 " + HintSafe(StatValueText(player.statistics, "ARENA_ELO_RATING_2V2")) +
           "</block><block>#Arena_elo_rating_free_4_all " +
           HintSafe(StatValueText(player.statistics, "ARENA_ELO_RATING_FREE_4_ALL")) + "</block>}";
}

void RebuildPlayers(const GUI::LogicWindow& lobby, const std::vector<LobbyPlayer>& players) {
    const ControlsListWrap list(lobby, kPlayerList, false);
    int index = 0;
    for (const LobbyPlayer& player : players)
        GUI::AutoChangeProperty(list, index++).SetString("player_name", StripChatMarkup(player.name)).SetString("tag", PlayerHint(player));
    // The count follows the players written, so an empty vector leaves a list of zero items.
    list.SetItemsCount(index);
    list.SortItems(false);
}

}  // namespace Game::Ui::LobbyLists
