/*
 * Lays out a single mission as a table of transitions between eight child states. evSingleGame
 * enters at select, a picked mission or saved game goes through load to level, and the container
 * is left on evBackToMainMenu from select or unload. The children are made first because the table
 * refers to them by pointer.
 */
#include "Game/GameStates/states/GameStateSingleGame.h"

#include <memory>

#include "Game/GameStates/states/AddTransition.h"
#include "Game/GameStates/states/GameStateAftermath.h"
#include "Game/GameStates/states/GameStateLevel.h"
#include "Game/GameStates/states/GameStateLoadLevel.h"
#include "Game/GameStates/states/GameStateOptions.h"
#include "Game/GameStates/states/GameStateSelectMission.h"
#include "Game/GameStates/states/GameStateSelectMissionDialog.h"
#include "Game/GameStates/states/GameStateSelectSingleMissionSave.h"
#include "Game/GameStates/states/GameStateUnloadLevel.h"

namespace GameStates {

GameStateSingleGame::GameStateSingleGame(string name) : StateContainer(std::move(name)) {
    const string path = GetName();
    auto* load = AddChild(std::make_unique<GameStateLoadLevel>(path));
    auto* unload = AddChild(std::make_unique<GameStateUnloadLevel>(path));
    auto* select = AddChild(std::make_unique<GameStateSelectMission>(path));
    auto* saves = AddChild(std::make_unique<GameStateSelectSingleMissionSave>(path));
    auto* dialog = AddChild(std::make_unique<GameStateSelectMissionDialog>(path));
    auto* level = AddChild(std::make_unique<GameStateLevel>(path));
    auto* aftermath = AddChild(std::make_unique<GameStateAftermath>(path));
    auto* options = AddChild(std::make_unique<GameStateOptions>(path));
    IStateTreeItem* const exitPoint = nullptr;
    auto on = [this](IStateTreeItem* from, const StateEvent& event, IStateTreeItem* to) { AddTransition(*this, from, event, to); };
    on(nullptr, evSingleGame, select);
    on(select, evBackToMainMenu, exitPoint);
    on(select, evLoadMissionDlg, saves);
    on(select, evOpenSingleSelectMission, dialog);
    on(dialog, evBack, select);
    on(dialog, evLoadSelectedMission, load);
    on(select, evLoadSelectedMission, load);
    // No row leads from saves to unload, so a saved game goes straight to load even when the list
    // was opened over a running level.
    on(saves, evLoadSelectedGame, load);
    // saves is reached from both select and level, so the way back depends on the event it sends:
    // evSelectMission for the menu, evBack for the level.
    on(saves, evSelectMission, select);
    on(saves, evBack, level);
    on(load, evDone, level);
    on(level, evLoadMissionDlg, saves);
    on(level, evBackToMainMenu, unload);
    on(level, evLoadSelectedMission, unload);
    on(level, evAftermath, aftermath);
    on(level, evOptions, options);
    // GameStateUnloadLevel sends again the event that brought it here, so each event leading into
    // unload needs a row leading out. For example, evLoadSelectedMission takes level to unload, is
    // sent a second time once the scene is empty, and then takes unload to load.
    on(unload, evBackToMainMenu, exitPoint);
    on(unload, evDone, select);
    on(unload, evLoadSelectedMission, load);
    on(aftermath, evDone, unload);
    on(aftermath, evLoadSelectedMission, unload);
    on(options, evBack, level);
}

}  // namespace GameStates
