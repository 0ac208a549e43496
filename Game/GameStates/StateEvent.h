#pragma once
// The named events that move the game-state tree. Each name has exactly one id everywhere;
// transitions are registered with both, and the name travels with the event into log lines and
// exception texts.
//
//     container->RegisterTransition(mainMenu, evOptions.id, evOptions.name, options);
//     evOptions.Send();
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/EventData.h"

namespace GameStates {

struct StateEvent {
    int id;
    const char* name;

    // Sends the event with its name and the payload (an empty payload when none is given).
    void Send(std::unique_ptr<eEventData> data = nullptr) const;
};

inline constexpr StateEvent evStartup{7000082, "evStartup"};
inline constexpr StateEvent evBackToMainMenu{7000107, "evBackToMainMenu"};
inline constexpr StateEvent evEditor{7000141, "evEditor"};
inline constexpr StateEvent evDone{7100082, "evDone"};
inline constexpr StateEvent evQuit{16, "evQuit"};
inline constexpr StateEvent evSingleGame{7000142, "evSingleGame"};
inline constexpr StateEvent evMultiplayer{7000144, "evMultiplayer"};
inline constexpr StateEvent evCampaign{7000111, "evCampaign"};
inline constexpr StateEvent evCampaignNew{7000112, "evCampaignNew"};
inline constexpr StateEvent evCampaignNewSelectProfile{7000114, "evCampaignNewSelectProfile"};
inline constexpr StateEvent evLoadCampaignDlg{7000115, "evLoadCampaignDlg"};
inline constexpr StateEvent evOptions{7000100, "evOptions"};
inline constexpr StateEvent evCredits{7000101, "evCredits"};
inline constexpr StateEvent evProfiles{7000102, "evProfiles"};
inline constexpr StateEvent evBackToPreviousState{7000139, "evBackToPreviousState"};
inline constexpr StateEvent evBack{7100044, "evBack"};
inline constexpr StateEvent evSelectCampaignMission{7000116, "evSelectCampaignMission"};
inline constexpr StateEvent evLoadSelectedGame{7200026, "evLoadSelectedGame"};
inline constexpr StateEvent evBackToGame{7000117, "evBackToGame"};
inline constexpr StateEvent evLoadSelectedMission{7200022, "evLoadSelectedMission"};
inline constexpr StateEvent evLoadMissionDlg{7000094, "evLoadMissionDlg"};
inline constexpr StateEvent evGameModeSet{13086, "evGameModeSet"};
inline constexpr StateEvent evGameModeReset{13088, "evGameModeReset"};
inline constexpr StateEvent evAftermath{7000098, "evAftermath"};
inline constexpr StateEvent evFinishSimulation{7000095, "evFinishSimulation"};
inline constexpr StateEvent evOpenSingleSelectMission{7200025, "evOpenSingleSelectMission"};
inline constexpr StateEvent evSelectMission{7000083, "evSelectMission"};
inline constexpr StateEvent evLanGame{7000145, "evLanGame"};
inline constexpr StateEvent evGameSpyGame{7000146, "evGameSpyGame"};
inline constexpr StateEvent evNewServer{7000147, "evNewServer"};
inline constexpr StateEvent evSessionLobbyClient{7100035, "evSessionLobbyClient"};
inline constexpr StateEvent evInternetStatistics{7000119, "evInternetStatistics"};
inline constexpr StateEvent evSessionLobbyServer{7000149, "evSessionLobbyServer"};
inline constexpr StateEvent evStartMultiplayerGame{7100036, "evStartMultiplayerGame"};
inline constexpr StateEvent evWaitUsers{7100037, "evWaitUsers"};

// Ids the tree uses without naming them in a transition.
inline constexpr int EVENT_QUANT = 7000063;              // the per-frame tick
inline constexpr int EVENT_CAMPAIGN_LEVEL_STATE = 7000118;  // a campaign level's state changed
inline constexpr int EVENT_CONSOLE_LOAD_LEVEL = 7000183;    // the console's load-level request
// Replies and requests around the state tree that carry a text.
inline constexpr int EVENT_ERROR_TEXT = 7100042;       // the application shows the text in an error box
inline constexpr int EVENT_CONNECTION_TEXT = 7100052;  // a multiplayer failure text for the waiting window

// Every named event, in the order of the table above.
const std::vector<StateEvent>& AllStateEvents();
// The event of that name (compared exactly), or null.
const StateEvent* FindStateEvent(std::string_view name);

}  // namespace GameStates
