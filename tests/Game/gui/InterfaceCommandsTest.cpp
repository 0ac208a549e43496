// The interface's hide and lock commands and the view options: the input-lock mask after a lock
// and an unlock, hiding before and after the interface is up, a wrongly typed argument, and the
// view options' saved form.
#include "Game/gui/InterfaceCommands.h"

#include <gtest/gtest.h>

#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/BaseManagers/Platform.h"
#include "GUI/SystemLevel/Windows/HintWindow.h"
#include "GUI/SystemLevel/Windows/LogicWindowRegistrator.h"
#include "Game/gui/InitGUI.h"
#include "Game/gui/ViewOptions.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "GuiStartupFixture.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Event.h"
#include "engine/core/Eventable.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/script/Console.h"
#include "engine/ui/Cursor.h"
#include "engine/ui/SceneControl.h"
#include "support/SdlRoundTrip.h"

namespace {

using GuiStartupTest::GuiStartup;

// Records the visible flag of each event in order of arrival. It unsubscribes in the destructor
// because it lives on a test's stack and an event sent later would otherwise reach a dead object.
class VisibleRecorder : public eEventable {
public:
    VisibleRecorder() { SetHandler(Game::Ui::EV_GUI_VISIBLE, true); }
    ~VisibleRecorder() override { SetHandler(Game::Ui::EV_GUI_VISIBLE, false); }
    void HandleEvent(const eEvent& event) override {
        // DataAs gives null for data of another type, and such an event leaves no entry.
        if (const auto* data = event.DataAs<Game::Ui::GuiVisibleEventData>()) seen.push_back(data->visible);
    }
    std::vector<bool> seen;
};

class InterfaceCommandsTest : public GuiStartup {
protected:
    void SetUp() override {
        GuiStartup::SetUp();
        Game::Ui::RegisterInterfaceCommands();
    }
    // The commands change process-wide switches that the base fixture does not touch, so they are
    // put back here: scene control, the main window's active flag and the cursor mode. The first
    // test, for instance, ends with the control switch at true.
    void TearDown() override {
        xSceneControl::DisableControl(false);
        Game::Ui::MainGameWindow::SetActive(true);
        xUi::xCursor::Show(0);
        GuiStartup::TearDown();
    }
};

TEST_F(InterfaceCommandsTest, LockThenUnlockLeavesTheMaskEmpty) {
    GUI::Application& application = GUI::Application::Instance();
    // The bits of 0x300 lie outside the 0xff tested after the lock. They show that unlocking
    // empties the whole mask rather than taking back only the command's own bits.
    application.BlockInput(0x300);  // set by other code
    EXPECT_TRUE(xConsole::ExecString("{zqLockGuiInput 1}"));
    EXPECT_TRUE(application.IsInputBlocked(0xff));
    EXPECT_FALSE(xSceneControl::DisableControl()) << "the scene's control switch is passed the negated lock";
    EXPECT_TRUE(xConsole::ExecString("{zqLockGuiInput 0}"));
    EXPECT_FALSE(application.IsInputBlocked(~0u));
    EXPECT_TRUE(xSceneControl::DisableControl());
}

// Runs without InitGUI, so there are no windows to close. The cursor mode (2 hidden, 0 shown), the
// main window's flag and the event must change all the same.
TEST_F(InterfaceCommandsTest, HidingBeforeTheInterfaceIsUpSkipsTheWindows) {
    VisibleRecorder events;
    EXPECT_TRUE(xConsole::ExecString("{zqGUIVisible 0}"));
    EXPECT_EQ(xUi::xCursor::Mode(), 2);
    EXPECT_FALSE(Game::Ui::MainGameWindow::IsActive());
    EXPECT_TRUE(xConsole::ExecString("{zqGUIVisible 1}"));
    EXPECT_EQ(xUi::xCursor::Mode(), 0);
    EXPECT_EQ(events.seen, (std::vector<bool>{false, true}));
}

TEST_F(InterfaceCommandsTest, HidingClosesTheHintWindowAndShowingOnlyAllowsItAgain) {
    Game::InitGUI(GUI::PLATFORM_PC);
    // The window exists only after InitGUI has registered it. Enabled and open are separate
    // states: hiding clears both, showing restores the first alone.
    GUI::HintWindow* hint = GUI::LogicWindowRegistrator<GUI::HintWindow>::Get();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(xConsole::ExecString("{zqGUIVisible 0}"));
    EXPECT_FALSE(hint->IsEnabled());
    EXPECT_FALSE(GUI::Application::Instance().FindOpenWindow("HINT"));
    EXPECT_TRUE(xConsole::ExecString("{zqGUIVisible 1}"));
    EXPECT_TRUE(hint->IsEnabled());
    EXPECT_FALSE(GUI::Application::Instance().FindOpenWindow("HINT")) << "showing does not reopen it";
}

TEST_F(InterfaceCommandsTest, AWronglyTypedArgumentChangesNothing) {
    xDebug::eCapture reports;
    // The command wants a number and gets a string. The false answer alone would not prove that
    // nothing was done, so the cursor and the window's flag are compared with their starting
    // values.
    EXPECT_FALSE(xConsole::ExecString("{zqGUIVisible \"no\"}"));
    EXPECT_EQ(xUi::xCursor::Mode(), 0);
    EXPECT_TRUE(Game::Ui::MainGameWindow::IsActive());
}

TEST_F(InterfaceCommandsTest, TheShutterWithoutASceneViewReportsTheProperty) {
    xDebug::eCapture reports;
    xConsole::ExecString("{zqGuiShutter 1}");
    // Exactly one report, checked fatally before it is indexed. The command's return value is left
    // out on purpose of the comparison, since the report is what tells the user.
    ASSERT_EQ(reports.Reports().size(), 1u);
    EXPECT_NE(reports.Reports()[0].text.find("shutter/on"), std::string::npos) << reports.Reports()[0].text;
}

TEST(ViewOptionsTest, SavedOptionsLoadBackAndMissingKeysStayOn) {
    Game::ViewOptions original;
    // One flag is moved off its default of true. With all flags at their defaults, a Load that did
    // nothing would give the same result.
    original.needLevel = false;
    Game::ViewOptions fresh;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        original, fresh, [](Game::ViewOptions& v, xIo::xSdl::eWriter& w) { v.Store(w, nullptr); },
        [](Game::ViewOptions& v, xIo::xSdl::eReader& r) { v.Load(r); }));
    EXPECT_FALSE(fresh.needLevel);
    EXPECT_TRUE(fresh.needCash && fresh.needTtxHint && fresh.needEventLog && fresh.needMerchandise);

    // need_cash is taken over, the absent keys keep their value true, and need_colour, which
    // matches none of the flags checked here, does not disturb the others.
    auto reader = xIo::xSdl::eReader::FromText("{need_cash false}{need_colour false}", "/entity/x.def");
    Game::ViewOptions partial;
    partial.Load(reader);
    EXPECT_FALSE(partial.needCash);
    EXPECT_TRUE(partial.needTtxHint && partial.needLevel && partial.needEventLog && partial.needMerchandise);
    EXPECT_EQ(Game::ViewOptions::Of(nullptr), &Game::ViewOptions::SharedDefault()) << "no property: everything shown";
}

}  // namespace
