/*
 * Joins the mission selection and the options into one container, with the selection as the entry
 * for all three entry events. The events that end the selection leave this container, and the
 * campaign container gives the same events their next target, for instance load for
 * evLoadSelectedMission.
 */
#include "Game/GameStates/states/GameStateCampaignIntermission.h"

#include <memory>

#include "Game/GameStates/states/AddTransition.h"
#include "Game/GameStates/states/GameStateCampaignMissionSelect.h"
#include "Game/GameStates/states/GameStateOptions.h"

namespace GameStates {

GameStateCampaignIntermission::GameStateCampaignIntermission(string name) : StateContainer(std::move(name)) {
    const string path = GetName();
    auto* select = AddChild(std::make_unique<GameStateCampaignMissionSelect>(path));
    auto* options = AddChild(std::make_unique<GameStateOptions>(path));
    IStateTreeItem* const exitPoint = nullptr;
    auto on = [this](IStateTreeItem* from, const StateEvent& event, IStateTreeItem* to) { AddTransition(*this, from, event, to); };
    on(nullptr, evSelectCampaignMission, select);
    on(nullptr, evCampaign, select);
    on(nullptr, evCampaignNew, select);
    on(select, evLoadSelectedMission, exitPoint);
    on(select, evBack, exitPoint);
    on(select, evBackToMainMenu, exitPoint);
    on(select, evLoadMissionDlg, exitPoint);
    on(select, evOptions, options);
    // From the options evBack returns to the selection, whose activation shows and refills the
    // map; from the selection evBack leaves the container.
    on(options, evBack, select);
}

}  // namespace GameStates
