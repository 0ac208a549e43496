#pragma once
// The first state of the game-state tree: its activation (evStartup) does the rest of the
// start-up in one call - the command line's two switches, the random seeds, the splash window,
// the resources, the screen, the interface, the start-up script, the main window and the input
// devices, the common textures and sounds, the campaigns, options, profiles and every game table,
// the main page - each step timed as a step of the start-up block "GameStateInitEngine". Its
// first frame tick then sends evBackToMainMenu, or evEditor when started with "-editor".
//
// A later start-up step goes into OnActivate at its place in the sequence.
#include <string>

#include "gamestates/State.h"

namespace GameStates {

class GameStateInitEngine : public State {
public:
    // `name`: the full path of the container.
    explicit GameStateInitEngine(string name) : State(std::move(name)) {}
    string StateClassName() const override { return "GameStateInitEngine"; }

    bool OnActivate(const eEvent& event) override;
    // The frame tick (7000063) sends evEditor or evBackToMainMenu; the console's load-level
    // request (7000183) is obeyed in editor mode. Always false.
    bool ReceiveEvent(const eEvent& event) override;
    void Subscribe(EventSubscription& subscription) override;
    void OnDeactivate() override;

    // Chooses the resource source (the disc's "resource.pak", else "resource.pak",
    // "Folders.xml" or "Folders.bin" in the resource folder) and mounts the resource folders in
    // their fixed order; none found is fatal: "Cannot find any game resources!".
    static void MountResources(bool consolePlatform);
    // Sets the engine's do-not-store option (bit value 8) on the first entity flag named
    // "dont_store_skeleton_state"; nothing when no flag has that name.
    static void PatchDontStoreSkeletonState();

    bool EditorMode() const { return m_editorMode; }

private:
    bool m_editorMode = false;
};

}  // namespace GameStates
