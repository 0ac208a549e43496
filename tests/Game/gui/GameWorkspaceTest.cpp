// The game workspace over the scene view, as the main page makes it: input offered to the
// interface first and to the scene only when the interface did not take it, the clicks over the
// scene, input blocking by event 18, cut scenes taking keys first, and the editor switch.
#include "Game/gui/GameWorkspace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/BaseManagers/Platform.h"
#include "GUI/SystemLevel/WindowTestSupport.h"
#include "Game/CSS/CSSManager.h"
#include "Game/EntitySelect/GameEntitySelectionControl.h"
#include "Game/Utility/FrameTickEventData.h"
#include "Game/Kingdoms/MissionFixture.h"
#include "Game/gui/GameGUIFrame.h"
#include "Game/gui/InitGUI.h"
#include "Game/Utility/SelectionQueries.h"
#include "Game/gui/guiMainPage.h"
#include "Game/gui/interface/windows/MainMenuWindow.h"
#include "Game/guiInterfacesImpl/RegisterGuiInterfacesImpl.h"
#include "GuiStartupFixture.h"
#include "engine/app/Window.h"
#include "engine/render/Screen.h"
#include "engine/core/Event.h"
#include "engine/ui/Desktop.h"
#include "engine/ui/Hid.h"
#include "engine/ui/SceneControl.h"
#include "engine/ui/SceneView.h"

namespace {

namespace In = xUi::xInput;

// The game's selection control, recording what reaches the scene.
class RecordingSelection : public Game::GameEntitySelectionControl {
public:
    // The list is static because the control is made by a factory and tests hold no pointer to it.
    // It outlives each test, so SetUp has to clear it.
    static std::vector<std::string>& Seen() {
        static std::vector<std::string> seen;
        return seen;
    }
    // The base class is not called, so the game's own handling of these events is replaced by the
    // record. Mouse buttons arrive here too, with their button code, and share one list with the
    // keys.
    bool Scene_Keydown(const In::eEvent& event) override {
        Seen().push_back("down " + std::to_string(event.code));
        return false;
    }
    bool Scene_Keyup(const In::eEvent& event) override {
        Seen().push_back("up " + std::to_string(event.code));
        return false;
    }
};

// Starts the whole interface with the main page in game mode, then feeds input straight to the
// workspace's handlers. Two records tell where it went: Seen() holds what reached the scene's
// control, and clicks holds the click events the workspace sent.
class GameWorkspaceTest : public GuiStartupTest::GuiStartup {
protected:
    void SetUp() override {
        GuiStartup::SetUp();
        xSceneControl::ResetForTests();
        // Registered under the name of the game's own control, so whoever asks for that name gets
        // the recorder. The info is static and thus stays valid for as long as the registration
        // may refer to it.
        static xSceneControl::eSceneControlInfo info(
            Game::GameEntitySelectionControl::NAME, []() -> xSceneControl::eSceneControl* { return new RecordingSelection; });
        xSceneControl::RegisterSceneControl(info);
        RecordingSelection::Seen().clear();
        Game::RegisterGuiInterfacesImpl();
        Game::InitGUI(GUI::PLATFORM_PC);
        xUi::Init();
        // Only the first call to ShowMainPage shows a page, so the state of an earlier test has to
        // be dropped before it.
        Game::guiMainPage::ResetForTests();
        Game::RegisterMainPage();
        Game::guiMainPage::ShowMainPage(false);
        // The workspace is made with the page, so it can be fetched only after the page is shown.
        workspace = Game::guiMainPage::GetGameWorkspace();
        ASSERT_NE(workspace, nullptr);
        // The cast is unchecked and relies on the device kind; a missing mouse stays null and is
        // caught by the next line.
        mouse = static_cast<xHid::eMouse*>(xHid::Find(xHid::eKind::Mouse));
        ASSERT_NE(mouse, nullptr);
    }
    void TearDown() override {
        // The interface is shut down while the registrations it was built from still stand. The
        // base fixture, set up first, goes last.
        xUi::Done();
        Game::guiMainPage::ResetForTests();
        xSceneControl::ResetForTests();
        Game::ResetGUIFrameForTests();
        GuiStartup::TearDown();
    }

    // A press and a release of the button at the point, as the engine hands them to the workspace.
    void Click(int x, int y, int button = In::MOUSE_LEFT) {
        // The device is moved as well, so code that asks the mouse for its position agrees with
        // the coordinates in the events.
        mouse->MoveTo({static_cast<float>(x), static_cast<float>(y)});
        workspace->OnMouse({button, In::F_PRESSED, 0, x, y});
        workspace->OnMouse({button, In::F_RELEASED, 0, x, y});
    }
    void DoubleClick(int x, int y) {
        // The full sequence is press, release, press marked double, release. The last release
        // carries no double flag, so the workspace has to remember what the press was.
        Click(x, y);
        workspace->OnMouse({In::MOUSE_LEFT, In::F_PRESSED | In::F_DOUBLE, 0, x, y});
        workspace->OnMouse({In::MOUSE_LEFT, In::F_RELEASED, 0, x, y});
    }
    void Key(int code, uint32_t modifiers = 0) {
        // The modifiers go into the flags of both the press and the release.
        workspace->OnKeyDown({code, In::F_PRESSED | modifiers, 0, 0, 0});
        workspace->OnKeyUp({code, In::F_RELEASED | modifiers, 0, 0, 0});
    }
    static std::vector<std::string>& Seen() { return RecordingSelection::Seen(); }

    // Not owned: it goes away with its page, so a test that closes the page must not use it
    // afterwards.
    Game::GameWorkspace* workspace = nullptr;
    xHid::eMouse* mouse = nullptr;
    // Records the numbers of the three click events in the order they are sent.
    KingdomsTest::EventRecorder clicks{Game::GameWorkspace::EV_LEFT_CLICK, Game::GameWorkspace::EV_RIGHT_CLICK,
                                       Game::GameWorkspace::EV_LEFT_DOUBLE_CLICK};
};

TEST_F(GameWorkspaceTest, TheMainPageHostsTheSceneViewAndTheActiveWorkspace) {
    Game::guiMainPage* page = Game::guiMainPage::Get();
    ASSERT_NE(page, nullptr);
    // The scene view and the workspace are siblings under the page; neither contains the other.
    EXPECT_EQ(xSceneControl::View()->Parent(), page);
    EXPECT_EQ(workspace->Parent(), page);
    EXPECT_EQ(workspace->Width(), page->Width());
    EXPECT_FALSE(workspace->IsInactive());
    EXPECT_EQ(xUi::KeyboardFocus(), workspace);
    EXPECT_NE(Game::GameEntitySelectionControl::Current(), nullptr);
    // SetUp has already shown the game page, so asking for editor mode now is ignored.
    Game::guiMainPage::ShowMainPage(true);
    EXPECT_FALSE(Game::guiMainPage::IsEditorMode()) << "only the first call shows a page";
    Game::guiMainPage::ShowEditor(true);
    EXPECT_FALSE(Game::guiMainPage::IsEditorShown()) << "outside editor mode";
    EXPECT_FALSE(workspace->IsInactive());
}

// An empty page is enough here: the test looks only at which page is open and what it hosts.
class EditorPage : public xUi::ePage {};

TEST_F(GameWorkspaceTest, TheEditorSwitchesBetweenItsPageAndTheGameView) {
    static xUi::eDialogInfo info(Game::guiMainPage::kEditorPage, []() -> xUi::eDialog* { return new EditorPage; });
    xUi::RegisterDialog(info);
    // Undoes the page that SetUp opened. Together with the reset below, it lets the next
    // ShowMainPage count as the first call, this time in editor mode.
    ASSERT_TRUE(xUi::xPage::Close(Game::guiMainPage::NAME));
    EXPECT_EQ(Game::guiMainPage::GetGameWorkspace(), nullptr) << "gone with its page";
    Game::guiMainPage::ResetForTests();
    Game::guiMainPage::ShowMainPage(true);
    ASSERT_TRUE(Game::guiMainPage::IsEditorMode());
    EXPECT_TRUE(Game::guiMainPage::IsEditorShown());
    EXPECT_NE(xUi::xPage::Get(Game::guiMainPage::kEditorPage, false), nullptr);
    EXPECT_EQ(xUi::xPage::Get(Game::guiMainPage::NAME, false), nullptr);
    EXPECT_EQ(Game::guiMainPage::GetGameWorkspace(), nullptr) << "made with the game view";

    // The first switch to the game view makes the workspace, as a child of the editor's page and
    // not of a main page.
    Game::guiMainPage::ShowEditor(false);
    Game::GameWorkspace* made = Game::guiMainPage::GetGameWorkspace();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Parent(), xUi::xPage::Get(Game::guiMainPage::kEditorPage, false));
    EXPECT_FALSE(Game::guiMainPage::IsEditorShown());
    EXPECT_FALSE(made->IsInactive());
    EXPECT_NE(Game::GameEntitySelectionControl::Current(), nullptr);

    Game::guiMainPage::ShowEditor(true);
    // Going back to the editor only deactivates the workspace and hands the scene to another
    // control. The object is kept, so the pointer taken above is still good for the next switch.
    EXPECT_TRUE(made->IsInactive());
    EXPECT_EQ(xSceneControl::Current(), xSceneControl::Get("entity_manager"));
    Game::guiMainPage::ShowEditor(false);
    EXPECT_EQ(Game::guiMainPage::GetGameWorkspace(), made) << "the same workspace, active again";
    EXPECT_FALSE(made->IsInactive());
}

TEST_F(GameWorkspaceTest, ClicksOverTheSceneReachItAndBecomeSelectionClicks) {
    Click(10, 10);
    // The left button reaches the scene as code 256, through the same handlers as the keys.
    EXPECT_EQ(Seen(), (std::vector<std::string>{"down 256", "up 256"}));
    // The numbers are the events' ids: 7200063 for a left click, 7200064 for a right one and
    // 7200065 for a double click.
    EXPECT_EQ(clicks.received, (std::vector<int>{7200063}));
    clicks.received.clear();
    DoubleClick(10, 10);
    // The first press and release give the click, the marked press gives the double click, and the
    // last release adds nothing: two events where a plain count of releases would also report a
    // second click.
    EXPECT_EQ(clicks.received, (std::vector<int>{7200063, 7200065})) << "no click for the double click's release";
    clicks.received.clear();
    Click(10, 10, In::MOUSE_RIGHT);
    EXPECT_EQ(clicks.received, (std::vector<int>{7200064}));
    // The selection control keeps the kind of the last click, so the right click must have reached
    // it as well as the event's listeners.
    EXPECT_EQ(Game::GameEntitySelectionControl::Current()->GetLastClickKind(),
              Game::GameEntitySelectionControl::CLICK_RIGHT);
    Seen().clear();
    Key(30);
    EXPECT_EQ(Seen(), (std::vector<std::string>{"down 30", "up 30"}));
}

TEST_F(GameWorkspaceTest, ClearingTheSelectionEmptiesTheGamesControl) {
    std::vector<int32_t> kinds;
    // The second argument is a callback that reads the event's data while it is being sent; the
    // first value is copied out for the check below.
    KingdomsTest::EventRecorder selections{{Game::Ui::EV_SELECTION_CHANGED}, [&](const eEvent& event) {
                                               kinds.push_back(event.DataAs<Game::Ui::SelectionEventData>()->values[0]);
                                           }};
    EXPECT_EQ(Game::Ui::ClearSelection(), Game::GameEntitySelectionControl::Current());
    EXPECT_EQ(Game::GameEntitySelectionControl::Current()->Entities().Size(), 0);
    // Exactly one event is sent for the clearing, not one for each entity or step.
    EXPECT_EQ(kinds, (std::vector<int32_t>{3}));
}

TEST_F(GameWorkspaceTest, AClickOnAWindowsControlNeverReachesTheScene) {
    ASSERT_TRUE(Game::Ui::MainMenuWindow::Instance()->Open(2, 0));
    Click(420, 270);  // on "but_campaign"
    // The interface still counts as having the input after the button is released, and neither the
    // scene nor the click listeners hear of it.
    EXPECT_TRUE(workspace->InterfaceHasInput());
    EXPECT_TRUE(Seen().empty());
    EXPECT_TRUE(clicks.received.empty());
}

TEST_F(GameWorkspaceTest, AWindowOnTopKeepsEverythingFromTheScene) {
    std::vector<std::string> log;
    // A window without a layout: it takes nothing, yet it covers the scene.
    GuiTest::HookWindow sample("NO_LAYOUT_WINDOW", &log);
    ASSERT_TRUE(sample.Open(2, 0));
    GUI::InputEvent beside;
    beside.kind = GUI::InputEvent::MOUSE;
    beside.code = GUI::InputEvent::LEFT_BUTTON;
    beside.flags = GUI::InputEvent::RELEASE;
    beside.x = beside.y = 10;
    // This proves the premise: 0 means that no window took the event. What keeps the scene silent
    // below is therefore the window lying on top, not a window using the input.
    ASSERT_EQ(GUI::Application::Instance().ProcessInputEvent(beside), 0) << "the window does not take it";
    Click(10, 10);  // beside the window
    Key(30);
    workspace->OnScroll(120);
    EXPECT_TRUE(Seen().empty());
    EXPECT_TRUE(clicks.received.empty());
    sample.Close();
    Click(10, 10);
    EXPECT_EQ(Seen(), (std::vector<std::string>{"down 256", "up 256"})) << "again once the window is gone";
}

TEST_F(GameWorkspaceTest, Event18BlocksAllInterfaceInputUntilItUnblocks) {
    // The value 0 says that the main window is no longer active, which blocks the interface's
    // input.
    eEvent(xApp::EV_MAIN_WINDOW_ACTIVE, new xApp::eActiveEventData(0)).Send();
    // Each kind of input is a bit of its own, so the five are asked for one by one; a single
    // combined question could hide one that was missed.
    for (uint32_t kind : {1u, 2u, 4u, 8u, 16u}) EXPECT_TRUE(GUI::Application::Instance().IsInputBlocked(kind)) << kind;
    ASSERT_TRUE(Game::Ui::MainMenuWindow::Instance()->Open(2, 0));
    GUI::InputEvent click;
    click.kind = GUI::InputEvent::MOUSE;
    click.code = GUI::InputEvent::LEFT_BUTTON;
    click.flags = GUI::InputEvent::PRESS;
    click.x = 420;
    click.y = 270;
    // While blocked, the result is 1, unlike the 0 of an event that nobody took. The same click
    // gives 2 once the input is free again, because the menu's button takes it.
    EXPECT_EQ(GUI::Application::Instance().ProcessInputEvent(click), 1) << "no window sees it";
    eEvent(xApp::EV_MAIN_WINDOW_ACTIVE, new xApp::eActiveEventData(1)).Send();
    for (uint32_t kind : {1u, 2u, 4u, 8u, 16u}) EXPECT_FALSE(GUI::Application::Instance().IsInputBlocked(kind)) << kind;
    EXPECT_EQ(GUI::Application::Instance().ProcessInputEvent(click), 2);
}

TEST_F(GameWorkspaceTest, APlayingCutSceneTakesTheKeysAndIsRewoundByEscape) {
    Game::CSSManager* css = Game::GetCutSceneManager();
    ASSERT_NE(css, nullptr);
    // The state is set directly, without a script, since only the handling of keys matters here.
    css->SetState(Game::CSSManager::STATE_PLAYING);
    // An ordinary key leaves the cut scene playing; only code 1 without modifiers rewinds it.
    Key(30);
    Key(1, In::M_SHIFT);
    EXPECT_EQ(css->GetState(), Game::CSSManager::STATE_PLAYING) << "a key with a modifier does not rewind";
    Key(1);
    EXPECT_EQ(css->GetState(), Game::CSSManager::STATE_REWINDING);
    EXPECT_EQ(Seen(), (std::vector<std::string>{"down 30", "up 30", "down 1", "up 1", "down 1", "up 1"}))
        << "the interface did not take them: the scene hears them";
}

TEST_F(GameWorkspaceTest, TheFrameTickRunsTheInterfaceAndGivesTheWorkspaceTheKeys) {
    // The focus is taken away first, so the tick itself has to give it back.
    xUi::SetKeyboardFocus(nullptr);
    eEvent(Game::GameWorkspace::EV_FRAME_TICK, new Game::FrameTickEventData(0.03f)).Send();
    EXPECT_EQ(xUi::KeyboardFocus(), workspace);
    workspace->Deactivate();
    xUi::SetKeyboardFocus(nullptr);
    eEvent(Game::GameWorkspace::EV_FRAME_TICK, new Game::FrameTickEventData(0.03f)).Send();
    EXPECT_EQ(xUi::KeyboardFocus(), nullptr) << "an inactive workspace gives no focus";
    // The operands of && run from left to right, so the first toggle hides the interface and the
    // second shows it again, leaving it as it was.
    EXPECT_TRUE(Game::ToggleGUIVisible() == false && Game::ToggleGUIVisible() == true);
}

TEST_F(GameWorkspaceTest, TheScreenSizeReachesTheInterfaceOnTheFirstFrameAndAfterAChange) {
    GUI::StackWindow& stack = GUI::Application::Instance().GetWindowStack();
    const auto tick = [] { eEvent(Game::GameWorkspace::EV_FRAME_TICK, new Game::FrameTickEventData(0.03f)).Send(); };
    // A size of 1 by 1 serves as a marker: if a tick passes the screen's size on, the marker is
    // overwritten, and if not, it stays. It is set again before each further step.
    stack.SetScreenSize(1, 1);
    tick();
    EXPECT_EQ(stack.GetScreenWidth(), xRender::screen.Width()) << "the first frame";
    stack.SetScreenSize(1, 1);
    tick();
    EXPECT_EQ(stack.GetScreenWidth(), 1) << "no change, nothing passed";
    // Toggling the mode must pass the size on even if the width and height stay the same, so
    // comparing sizes alone would not be enough.
    xRender::screen.SetFullScreen(!xRender::screen.FullScreen());
    tick();
    EXPECT_EQ(stack.GetScreenWidth(), xRender::screen.Width()) << "the screen's mode changed";
    stack.SetScreenSize(1, 1);
    xRender::screen.Resize(800, 600);
    tick();
    EXPECT_EQ(stack.GetScreenWidth(), 800);
    EXPECT_EQ(stack.GetScreenHeight(), 600);
}

// The conversion is static and depends only on its argument, so no fixture is needed.
TEST(GameWorkspaceFlags, EngineFlagsBecomeTheLibrarysFlags) {
    struct Case {
        uint32_t engine;
        uint32_t library;
    };
    // The three lowest bits stay, while 0x8 and 0x10 change places. In the last case 0x3F has all
    // of these set, which gives 0x1F; its bit 0x20 and the Ctrl modifier have no counterpart and
    // are dropped.
    for (const Case c : {Case{0x1, 0x1}, Case{0x6, 0x6}, Case{0x8, 0x10}, Case{0x10, 0x8}, Case{0x3F | In::M_CTRL, 0x1F}})
        EXPECT_EQ(Game::GameWorkspace::ConvertFlags(c.engine), c.library) << std::hex << c.engine;
}

}  // namespace
