#pragma once
// The game's main page (dialog class "main_page"): the page that hosts the scene view and, over
// it, the game workspace. In the level editor (the game started with "-editor") the editor's page
// "pg_editor_main" takes its place, and the workspace is made inside that page when the editor
// switches to the game view.
#include "engine/ui/Page.h"

namespace Game {

class GameWorkspace;

class guiMainPage : public xUi::ePage {
public:
    static constexpr const char* NAME = "main_page";
    static constexpr const char* kEditorPage = "pg_editor_main";
    static constexpr const char* kSceneControl = "zq_entity_manager";
    static constexpr const char* kEditorSceneControl = "entity_manager";

    // Runs a temporary scene manager over an empty location, each step in the start-up log.
    guiMainPage();
    ~guiMainPage() override;
    // The scene view when there is none yet, the game's selection control current, the workspace.
    void Create() override;

    // The first call shows the main page, or in the editor the editor's page; later calls do
    // nothing.
    static void ShowMainPage(bool editor);
    // In editor mode only: the editor's page (true; the workspace deactivated, the engine's
    // "entity_manager" current) or the game view (false; the workspace in the editor's page).
    static void ShowEditor(bool editor);
    // The page's workspace, made inside the parent the first time (of the parent's size), then
    // activated when asked.
    static void CreateGameWorkspace(xUi::eDialog* parent, bool activate);

    static bool IsEditorShown();
    // The flag ShowEditor keeps: the editor's page is shown instead of the game view (false in
    // ordinary play).
    static bool IsGameViewShown() { return IsEditorShown(); }
    static bool IsEditorMode();
    // The current workspace, or null.
    static GameWorkspace* GetGameWorkspace();
    // The main page while it exists, or null.
    static guiMainPage* Get();

    // The state at load (tests): no page, no workspace, no editor, the main page pending.
    static void ResetForTests();
};

// Registers the dialog class "main_page".
void RegisterMainPage();

}  // namespace Game
