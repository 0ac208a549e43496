/*
 * Runs the registered preloads one after another, either when a scene-ready event passes the
 * checks in HandleEvent or when a caller such as GameStateInitEngine uses the static RunPreload
 * directly. The manager listens from its construction to its destruction. RegisterEngineControl
 * supplies the actions and the scene extender, so it has to run before a preload that should
 * include them.
 */
#include "Game/engine_control/GamePreloadManager.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "Game/Utility/GamePreloadAction.h"
#include "Game/Utility/HeavyOperation.h"
#include "Game/engine_control/GameStateTree.h"
#include "Game/engine_control/MinScreenReqs.h"
#include "Game/engine_control/RegisterConsoleCommands.h"
#include "engine/core/Event.h"
#include "engine/core/SetRegistry.h"
#include "engine/net/Multiplayer.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"

namespace Game {

namespace {
constexpr int EV_SCENE_READY = 13061;

// Gives each action type a plain function of one common signature, so the list stores only its
// address and the action object is made when the preload runs.
template <class T>
std::unique_ptr<GamePreloadAction> Make() {
    return std::make_unique<T>();
}
}  // namespace

GamePreloadManager* GamePreloadManager::Get() { return Utility::FindSceneExtender<GamePreloadManager>(); }

const xScene::eExtender::eIR_Info& GamePreloadManager::E_StaticInfo() const {
    return Utility::SceneExtenderRecord<GamePreloadManager>();
}

GamePreloadManager::GamePreloadManager() { SetHandler(EV_SCENE_READY, true); }

GamePreloadManager::~GamePreloadManager() { SetHandler(EV_SCENE_READY, false); }

void GamePreloadManager::HandleEvent(const eEvent& event) {
    if (event.Id() != EV_SCENE_READY || !Multiplayer::Initialized()) return;
    if (!xScene::eScene::the || xScene::eScene::the->Location().Empty()) return;
    // Having no working manager lets the preload go on; only a manager that is present with an
    // empty name stops it.
    if (const xScene::eManager* working = xScene::WorkingManager; working && working->Name().empty()) return;
    RunPreload();
}

void GamePreloadManager::RunPreload() {
    if (!IsHeavyOperationAllowed()) return;
    for (const GamePreloadEntry& entry : GamePreloadActions()) {
        // An entry without a factory, or whose factory returns null, is skipped. Each action is
        // destroyed before the next one is made.
        if (std::unique_ptr<GamePreloadAction> action = entry.create ? entry.create() : nullptr) action->Do();
    }
}

void RegisterEngineControl() {
    // The magic effects' preload is registered by its own area, ahead of these.
    RegisterGamePreloadAction("PreloadBuildingsPlus", &Make<GamePreloadAction_PreloadBuildingsPlus>);
    RegisterGamePreloadAction("PreloadHeroes", &Make<GamePreloadAction_PreloadHeroes>);
    RegisterGamePreloadAction("PreloadFakeFlags", &Make<GamePreloadAction_PreloadFakeFlags>);
    RegisterGamePreloadAction("PreloadFxEntities", &Make<GamePreloadAction_PreloadFxEntities>);
    Utility::RegisterSceneExtender<GamePreloadManager>(1);
    eMinScreenReqs::Install();
    Utility::RegisterConsoleCommand<eAtom_zqHeavyOpAllowed>("zqHeavyOpAllowed");
    // A debugging switch of the AI's functors that the game itself does not read.
    LocalTunable(xSet::RegisterBool("zqDebugInfoAIFunctors", false));
    RegisterConsoleCommands();
    // Has to come before BuildGameStateTree is called, which otherwise returns the bare root.
    GameStates::EnableStartupState(true);
}

}  // namespace Game
