#pragma once
// The three lists of the lobby: "LIST_server" (the sessions the multiplayer library found),
// "LIST_mp_mission" (the multiplayer missions a session is created from) and "LIST_players" (the
// players in the online lobby with their ratings). Each item is a templated child whose
// properties are set in one batch.
//
// What peers send (session names, versions, locations, player names, statistics) is checked
// before it is shown: a session whose name or version is not a sane short text is not listed,
// and names and values lose their markup before they enter a hint text.
#include <cstdint>
#include <string>
#include <vector>

#include "Game/gui/interface/windows/multiplayer/StatisticText.h"
#include "Game/gui/interface/windows/utils/MissionInfo.h"
#include "engine/net/Session.h"

namespace GUI {
class LogicWindow;
}

namespace Game::Ui {

struct LobbyPlayer {
    std::string name;
    StatRecords statistics;
};

namespace LobbyLists {

constexpr const char* kSessionList = "LIST_server";
constexpr const char* kMissionList = "LIST_mp_mission";
constexpr const char* kPlayerList = "LIST_players";
constexpr const char* kMissionFolder = "/map/Multiplayer_missions";

// The mission shown for a location text: the part after the first ":" (the whole text without
// one), as its "_name" key when the localization holds it; "" for an empty text.
std::string SessionMissionName(const std::string& location);
std::string SessionMissionType(const std::string& location);

// Not forced: nothing when the last refresh was less than a second ago (a forced one ignores and
// keeps that time). Fills the session list and selects the selected session again. Answers
// whether the list was filled.
bool RefreshSessions(const GUI::LogicWindow& lobby, bool forced, const std::string& selectedSession);
// Back to "never refreshed" (tests).
void ResetRefreshTime();

// Reads the mission records when there are none yet; when shown, fills the mission list,
// selecting the first record when none is selected. Answers whether the list was filled.
bool FillMissions(GUI::LogicWindow& lobby, MissionInfos& missions, bool show, std::string& selectedMission);

// The hint text of a lobby player: the name and its three ratings ("0" when absent).
std::string PlayerHint(const LobbyPlayer& player);
void RebuildPlayers(const GUI::LogicWindow& lobby, const std::vector<LobbyPlayer>& players);

}  // namespace LobbyLists
}  // namespace Game::Ui
