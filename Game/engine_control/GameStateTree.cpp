#include "Game/engine_control/GameStateTree.h"

#include <memory>

#include "Game/GameStates/GameStateMain.h"
#include "Game/GameStates/StateEvent.h"
#include "Game/engine_control/GameStateInitEngine.h"

namespace GameStates {

namespace {
bool startupState = false;
}

void EnableStartupState(bool on) { startupState = on; }

IStateTreeItem* BuildGameStateTree() {
    auto root = std::make_unique<GameStateMain>();
    if (startupState) {
        GameStateInitEngine* initEngine = root->AddChild(std::make_unique<GameStateInitEngine>());
        root->RegisterTransition(nullptr, evStartup.id, evStartup.name, initEngine);
        // The menus and the editor take over from here as they come.
        root->RegisterTransition(initEngine, evBackToMainMenu.id, evBackToMainMenu.name, nullptr);
        root->RegisterTransition(initEngine, evEditor.id, evEditor.name, nullptr);
    }
    return root.release();
}

}  // namespace GameStates
