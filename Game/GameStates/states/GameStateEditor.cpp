/*
 * Lets the editor alternate between editing a level and simulating it, as often as evGameModeSet
 * and evGameModeReset are sent in turn.
 */
#include "Game/GameStates/states/GameStateEditor.h"

#include <memory>

#include "Game/GameStates/states/AddTransition.h"
#include "Game/GameStates/states/GameStateEditorMain.h"
#include "Game/GameStates/states/GameStatePlayGameSimulation.h"

namespace GameStates {

GameStateEditor::GameStateEditor(string name) : StateContainer(std::move(name)) {
    const string path = GetName();
    auto* editorMain = AddChild(std::make_unique<GameStateEditorMain>(path));
    auto* simulation = AddChild(std::make_unique<GameStatePlayGameSimulation>(path));
    auto on = [this](IStateTreeItem* from, const StateEvent& event, IStateTreeItem* to) { AddTransition(*this, from, event, to); };
    on(nullptr, evEditor, editorMain);
    on(editorMain, evGameModeSet, simulation);
    on(simulation, evGameModeReset, editorMain);
    // Only the editing state has a way out; the simulation must first return to it through
    // evGameModeReset.
    on(editorMain, evDone, nullptr);
}

}  // namespace GameStates
