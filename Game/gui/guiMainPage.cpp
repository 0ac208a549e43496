/*
 * Switches between the game's main page and the editor's page and keeps one game workspace inside
 * whichever page hosts it. All of it works on one shared state record: ShowMainPage fixes the mode
 * once, and ShowEditor acts only after that call has chosen editor mode. The workspace belongs to
 * its parent page and is held here as a plain pointer, so the pointer is compared with
 * GameWorkspace::Current() before it is used.
 */
#include "Game/gui/guiMainPage.h"

#include <memory>

#include "Game/gui/GameWorkspace.h"
#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/StartupTimer.h"
#include "engine/scene/Location.h"
#include "engine/scene/Manager.h"
#include "engine/ui/SceneControl.h"
#include "engine/ui/SceneView.h"

namespace Game {
namespace {

struct MainPageState {
    // Neither pointer owns its object; the page clears both when it is destroyed.
    guiMainPage* page = nullptr;
    GameWorkspace* workspace = nullptr;
    bool editorMode = false;
    bool editorShown = false;
    // True until the first ShowMainPage call, which alone decides between game and editor.
    bool mainPagePending = true;
};

// The record is made on first use, so the static functions work before any page exists.
MainPageState& State() {
    static MainPageState state;
    return state;
}

}  // namespace

guiMainPage::guiMainPage() {
    STARTUP_TIMER(timer, "guiMainPage");
    // The engine's scene manager is brought up once before the page shows anything.
    std::unique_ptr<xScene::eManager> manager = std::make_unique<xScene::eManager>(xScene::eManager::MODE_TEMPORARY);
    const xScene::eLocation location;
    STARTUP_STEP(timer, "Create classes");
    manager->Prepare(location);
    STARTUP_STEP(timer, "m.Prepare");
    manager->Process();
    STARTUP_STEP(timer, "m.Process");
    State().page = this;
    STARTUP_END(timer);
}

guiMainPage::~guiMainPage() {
    MainPageState& state = State();
    // Another page may have registered itself since, and its pointer must stay.
    if (state.page == this) state.page = nullptr;
    state.workspace = nullptr;
}

void guiMainPage::Create() {
    STARTUP_TIMER(timer, "guiMainPage::Create");
    ePage::Create();
    STARTUP_STEP(timer, "eInherited::Create");
    // An existing scene view is kept, so creating the page again doesn't make a second one.
    if (!xSceneControl::View()) {
        xSceneControl::ViewCreate(this);
        STARTUP_STEP(timer, "xSceneControl::ViewCreate");
    }
    xSceneControl::Current(kSceneControl);
    STARTUP_STEP(timer, "xSceneControl::Current");
    CreateGameWorkspace(this, true);
    STARTUP_STEP(timer, "CreateGameWorkspace");
    STARTUP_END(timer);
}

void guiMainPage::CreateGameWorkspace(xUi::eDialog* parent, bool activate) {
    MainPageState& state = State();
    // A workspace that went with its page (the editor's page closed) is made again.
    if (state.workspace != GameWorkspace::Current()) state.workspace = nullptr;
    // The parent is needed only to make a workspace; for an existing one it is ignored, and the
    // workspace stays where it is.
    if (!state.workspace) {
        AssertEx(parent != nullptr, "parent");
        auto workspace = std::make_unique<GameWorkspace>();
        GameWorkspace* made = workspace.get();
        if (parent) {
            made->SetPlace(0, 0, parent->Width(), parent->Height());
            // Ownership passes to the parent here, which is why the plain pointer was taken
            // beforehand.
            parent->AddChild(std::move(workspace));
        } else {
            // Past the assertion: a workspace of no page, kept until the next one takes its place.
            static std::unique_ptr<GameWorkspace> orphan;
            made->Create();
            orphan = std::move(workspace);
        }
        state.workspace = made;
    } else {
        AssertEx(dynamic_cast<GameWorkspace*>(state.workspace) != nullptr, "dynamic_cast<GameWorkspace*>(gameWorkspace)");
    }
    if (activate) state.workspace->Activate();
}

void guiMainPage::ShowMainPage(bool editor) {
    MainPageState& state = State();
    // The mode can't be changed by a second call, even one with the other argument.
    if (!state.mainPagePending) return;
    state.editorMode = editor;
    state.editorShown = editor;
    if (editor) {
        // The other page is closed before the wanted one is shown, in both branches.
        xUi::xPage::Close(NAME);
        xUi::xPage::Show(kEditorPage, false);
    } else {
        xUi::xPage::Close(kEditorPage);
        xUi::xPage::Show(NAME, false);
    }
    state.mainPagePending = false;
}

void guiMainPage::ShowEditor(bool editor) {
    MainPageState& state = State();
    // In ordinary play the call changes nothing, so IsEditorShown stays false.
    if (!state.editorMode) return;
    state.editorShown = editor;
    // The workspace may have gone with its page; without this the Deactivate below could reach a
    // destroyed object.
    if (state.workspace != GameWorkspace::Current()) state.workspace = nullptr;
    if (editor) {
        if (state.workspace) {
            AssertEx(dynamic_cast<GameWorkspace*>(state.workspace) != nullptr, "dynamic_cast<GameWorkspace*>(gameWorkspace)");
            state.workspace->Deactivate();
        }
        xSceneControl::eSceneControl* editorControl = xSceneControl::Get(kEditorSceneControl);
        // Selecting is skipped when the editor's control is already current.
        if (xSceneControl::Current() != editorControl) xSceneControl::Current(kEditorSceneControl);
        return;
    }
    xUi::eDialog* page = xUi::xPage::Get(kEditorPage, false);
    if (!page) AssertEx(false, "parent");
    // Going back to the game view reuses the workspace if it still exists, and otherwise makes it
    // in the editor's page.
    CreateGameWorkspace(page, true);
}

bool guiMainPage::IsEditorShown() { return State().editorShown; }
bool guiMainPage::IsEditorMode() { return State().editorMode; }
GameWorkspace* guiMainPage::GetGameWorkspace() { return GameWorkspace::Current(); }
guiMainPage* guiMainPage::Get() { return State().page; }

void guiMainPage::ResetForTests() { State() = MainPageState(); }

void RegisterMainPage() {
    // Static, so the record with the name and factory outlives this call.
    static xUi::eDialogInfo info(guiMainPage::NAME, []() -> xUi::eDialog* { return new guiMainPage; });
    xUi::RegisterDialog(info);
}

}  // namespace Game
