/*
 * Builds the top of the game-state tree once, in the constructor: first the child states, then the
 * table of events that move between them. The main menu is the hub, and most screens come back to
 * it on evBackToMainMenu or evBack. An event without a row for the active child causes no move at
 * this level, so a new way between screens needs its own row here.
 */
#include "Game/GameStates/states/GameStateMain.h"

#include <memory>

#include "Game/GameStates/states/AddTransition.h"
#include "Game/GameStates/states/GameStateCampaignGame.h"
#include "Game/GameStates/states/GameStateCredits.h"
#include "Game/GameStates/states/GameStateEditor.h"
#include "Game/GameStates/states/GameStateMainMenu.h"
#include "Game/GameStates/states/GameStateMultiplayer.h"
#include "Game/GameStates/states/GameStateOptions.h"
#include "Game/GameStates/states/GameStateProfile.h"
#include "Game/GameStates/states/GameStateSingleGame.h"
#include "Game/engine_control/GameStateInitEngine.h"

namespace GameStates {

GameStateMain::GameStateMain(string name) : StateContainer(std::move(name)) {
    // Read back through GetName() because name has already been moved into the base class.
    const string path = GetName();
    auto* initEngine = AddChild(std::make_unique<GameStateInitEngine>(path));
    auto* editor = AddChild(std::make_unique<GameStateEditor>(path));
    auto* mainMenu = AddChild(std::make_unique<GameStateMainMenu>(path));
    auto* singleGame = AddChild(std::make_unique<GameStateSingleGame>(path));
    auto* multiplayer = AddChild(std::make_unique<GameStateMultiplayer>(path));
    auto* campaign = AddChild(std::make_unique<GameStateCampaignGame>(path));
    auto* options = AddChild(std::make_unique<GameStateOptions>(path));
    auto* credits = AddChild(std::make_unique<GameStateCredits>(path));
    auto* profile = AddChild(std::make_unique<GameStateProfile>(path));
    // Null stands for the outside of the container: as a target it leaves the container, as a
    // source (evStartup below) it is the way in.
    IStateTreeItem* const exitPoint = nullptr;
    auto on = [this](IStateTreeItem* from, const StateEvent& event, IStateTreeItem* to) { AddTransition(*this, from, event, to); };
    on(nullptr, evStartup, initEngine);
    on(initEngine, evBackToMainMenu, mainMenu);
    on(initEngine, evEditor, editor);
    on(mainMenu, evDone, exitPoint);
    on(mainMenu, evQuit, exitPoint);
    on(mainMenu, evSingleGame, singleGame);
    on(mainMenu, evMultiplayer, multiplayer);
    on(mainMenu, evCampaign, campaign);
    on(mainMenu, evCampaignNew, campaign);
    // A new campaign can take a detour: the profile screen comes first, and its own evCampaignNew
    // then leads on to the campaign.
    on(mainMenu, evCampaignNewSelectProfile, profile);
    on(mainMenu, evLoadCampaignDlg, campaign);
    on(mainMenu, evOptions, options);
    on(mainMenu, evCredits, credits);
    on(mainMenu, evProfiles, profile);
    // Both events end in the main menu, but GameStateMainMenu::OnActivate also opens the campaign
    // window for evBackToPreviousState.
    on(campaign, evBackToPreviousState, mainMenu);
    on(campaign, evBackToMainMenu, mainMenu);
    on(campaign, evQuit, exitPoint);
    on(options, evBack, mainMenu);
    on(credits, evBackToMainMenu, mainMenu);
    on(profile, evBackToMainMenu, mainMenu);
    on(profile, evCampaignNew, campaign);
    on(singleGame, evDone, exitPoint);
    on(singleGame, evQuit, exitPoint);
    on(singleGame, evBackToMainMenu, mainMenu);
    // The editor has no row to the main menu: both of its events leave the tree.
    on(editor, evDone, exitPoint);
    on(editor, evQuit, exitPoint);
    on(multiplayer, evBackToMainMenu, mainMenu);
    on(multiplayer, evQuit, exitPoint);
}

}  // namespace GameStates
