/*
 * Wires the playing part of a campaign: the level, the after-match state, the options and the
 * credits, with the level as the entry for both a fresh start and a return to the game.
 */
#include "Game/GameStates/states/GameStatePlayCampaignGame.h"

#include <memory>

#include "Game/GameStates/states/AddTransition.h"
#include "Game/GameStates/states/GameStateAftermath.h"
#include "Game/GameStates/states/GameStateCredits.h"
#include "Game/GameStates/states/GameStateLevel.h"
#include "Game/GameStates/states/GameStateOptions.h"

namespace GameStates {

GameStatePlayCampaignGame::GameStatePlayCampaignGame(string name) : StateContainer(std::move(name)) {
    const string path = GetName();
    auto* level = AddChild(std::make_unique<GameStateLevel>(path));
    auto* aftermath = AddChild(std::make_unique<GameStateAftermath>(path));
    auto* options = AddChild(std::make_unique<GameStateOptions>(path));
    auto* credits = AddChild(std::make_unique<GameStateCredits>(path));
    IStateTreeItem* const exitPoint = nullptr;
    auto on = [this](IStateTreeItem* from, const StateEvent& event, IStateTreeItem* to) { AddTransition(*this, from, event, to); };
    // evDone is what GameStateLoadLevel sends once a mission is loaded.
    on(nullptr, evDone, level);
    on(nullptr, evBackToGame, level);
    on(level, evAftermath, aftermath);
    on(level, evOptions, options);
    on(level, evBackToMainMenu, exitPoint);
    on(level, evLoadMissionDlg, exitPoint);
    on(level, evLoadSelectedMission, exitPoint);
    on(aftermath, evDone, exitPoint);
    on(aftermath, evCredits, credits);
    // Despite the event's name, the credits lead back to the after-match state here, not to the
    // main menu.
    on(credits, evBackToMainMenu, aftermath);
    on(aftermath, evLoadSelectedMission, exitPoint);
    // GameStateLevel takes evBack as a return and keeps the minimap's colours.
    on(options, evBack, level);
}

}  // namespace GameStates
