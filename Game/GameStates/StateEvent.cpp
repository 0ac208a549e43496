/*
 * Sends named events and looks them up by name in one table built on first use.
 */
#include "Game/GameStates/StateEvent.h"

#include "engine/core/Event.h"

namespace GameStates {

// The event takes ownership of the payload, which is moved in and cannot be used by the caller
// afterwards.
void StateEvent::Send(std::unique_ptr<eEventData> data) const { eEvent(id, std::move(data), name).Send(); }

const std::vector<StateEvent>& AllStateEvents() {
    // An event missing from this list cannot be found by name, though it can still be sent through
    // its constant.
    static const std::vector<StateEvent> events{
        evStartup,         evBackToMainMenu,        evEditor,           evDone,
        evQuit,            evSingleGame,            evMultiplayer,      evCampaign,
        evCampaignNew,     evCampaignNewSelectProfile, evLoadCampaignDlg, evOptions,
        evCredits,         evProfiles,              evBackToPreviousState, evBack,
        evSelectCampaignMission, evLoadSelectedGame, evBackToGame,      evLoadSelectedMission,
        evLoadMissionDlg,  evGameModeSet,           evGameModeReset,    evAftermath,
        evFinishSimulation, evOpenSingleSelectMission, evSelectMission, evLanGame,
        evGameSpyGame,     evNewServer,             evSessionLobbyClient, evInternetStatistics,
        evSessionLobbyServer, evStartMultiplayerGame, evWaitUsers,
    };
    return events;
}

// The view is compared by content, not by address. The pointer returned refers to the static
// table, so the caller must not free it.
const StateEvent* FindStateEvent(std::string_view name) {
    for (const StateEvent& event : AllStateEvents())
        if (name == event.name) return &event;
    return nullptr;
}

}  // namespace GameStates
