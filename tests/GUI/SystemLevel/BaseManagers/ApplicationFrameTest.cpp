// The application's frame: input with blocked kinds, the cursor driver, drawing; and the
// standard classes that skins make by name.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "GUI/StdControls/Button.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/InterfaceFixture.h"
#include "GUI/SystemLevel/WindowTestSupport.h"

namespace {

using GUI::Application;
using GUI::InputEvent;
using testing::ElementsAre;

// Starts the interface before each test, so the sample windows are loaded when a test body begins.
// Start comes after the base SetUp, which has to prepare the fixture first.
class Frame : public GuiTest::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        Start();
    }
};

TEST_F(Frame, BlockedKindsAreTakenBeforeAnyWindowButTheCursorStillMoves) {
    Application& app = Application::Instance();
    std::vector<std::string> log;
    GuiTest::HookWindow window("SAMPLE_COUNTER", &log);
    window.takesInput = true;
    ASSERT_TRUE(window.Open(2, 0));
    log.clear();

    // 255 sets the eight low bits, so it covers the device kinds as well as the separate kind of
    // moves, 32.
    app.BlockInput(255);
    EXPECT_TRUE(app.IsInputBlocked(GUI::InputEvent::KEYBOARD));
    // The result tells who took the event: 1 means the block stopped it, 2 that it went on to a
    // window, as the same key press shows once the kinds are unblocked.
    EXPECT_EQ(1, app.ProcessInputEvent(GuiTest::MouseEvent(InputEvent::MOVE, 900, 700)));
    EXPECT_EQ(1, app.ProcessInputEvent(GuiTest::KeyEvent(InputEvent::PRESS, 21)));
    EXPECT_TRUE(log.empty());
    // The driver is told the position before the block takes the move, so the cursor does not
    // freeze while input is blocked.
    EXPECT_EQ((GUI::Point{900, 700}), cursor.position);

    app.UnblockInput(255);
    EXPECT_FALSE(app.IsInputBlocked(255));
    EXPECT_EQ(2, app.ProcessInputEvent(GuiTest::KeyEvent(InputEvent::PRESS, 21)));
    EXPECT_THAT(log, ElementsAre("SAMPLE_COUNTER:input"));
    // Moves count as their own kind (32) besides the device's.
    app.BlockInput(32);
    // Only bit 32 is set, so the move is stopped with 1, while a press of the same mouse at the
    // same point passes with 2.
    EXPECT_EQ(1, app.ProcessInputEvent(GuiTest::MouseEvent(InputEvent::MOVE, 10, 10)));
    EXPECT_EQ(2, app.ProcessInputEvent(GuiTest::MouseEvent(InputEvent::PRESS, 10, 10)));
}

TEST_F(Frame, ANewCursorDriverKeepsTheShapeAndVisibility) {
    Application& app = Application::Instance();
    cursor.SetCursor("cursor_simple");
    cursor.Show();
    GuiTest::RecordingCursor next;
    app.SetCursorDriver(&next);
    // The old driver is hidden in the exchange; otherwise two cursors would be shown at once.
    EXPECT_FALSE(cursor.shown);
    EXPECT_EQ("cursor_simple", next.shape);
    EXPECT_TRUE(next.shown);
    next.calls.clear();
    // Setting the driver already in use must make no calls on it at all, hence the cleared list of
    // calls just before.
    app.SetCursorDriver(&next);
    EXPECT_TRUE(next.calls.empty());

    // A frame is good when the render's begin and end and the cursor's drawing are.
    EXPECT_TRUE(app.Draw(0.03f));
    next.drawResult = false;
    EXPECT_FALSE(app.Draw(0.03f));
    // The application was given the address of a local object, so the fixture's cursor goes back
    // in before that object is destroyed.
    app.SetCursorDriver(&cursor);
}

TEST_F(Frame, StandardClassesAreMadeByNameInAnyLetterCase) {
    Application& app = Application::Instance();
    // Registered at start-up already: a second registration in other letters is refused.
    EXPECT_FALSE(app.RegisterComponentClass("button", [] { return new GUI::Button(); }));
    EXPECT_TRUE(errors.Contains("Failed second registrate component! button"));
    std::unique_ptr<GUI::BaseComponent> button(app.CreateComponent("bUtToN"));
    EXPECT_NE(nullptr, dynamic_cast<GUI::Button*>(button.get()));

    for (const char* name : {"Button", "ButtonWithText", "Counter", "OptionsSlider", "ControlsList", "Edit", "Label",
                             "Panel", "ProgressBar", "ScrollBar", "ScrollText"}) {
        std::unique_ptr<GUI::BaseComponent> component(app.CreateComponent(name));
        ASSERT_NE(nullptr, component) << name;
        EXPECT_EQ(name, component->GetClassName());
        EXPECT_NE(nullptr, component->AsVisual()) << name;
    }
}

TEST_F(Frame, QueriesOfTheLoadedWindows) {
    Application& app = Application::Instance();
    std::vector<std::string> names;
    // The class is matched in any letter case and the search goes through the whole tree: "label"
    // is found inside the counter "speed". GetChildNames below gives direct children only and so
    // lacks it.
    app.FindComponentsOfClass("SAMPLE_COUNTER", "label", names);
    EXPECT_THAT(names, ElementsAre("title", "label"));
    EXPECT_EQ((std::set<std::string>{"title", "speed"}), app.GetChildNames("SAMPLE_COUNTER", "SAMPLE_COUNTER"));
    // A root without parent that may not be outside lies at (0, 0), whatever it says.
    app.FindComponent("SAMPLE_COUNTER", "SAMPLE_COUNTER")->Update(0.0f);
    // The point lies in both the root and its child "title"; the child wins.
    EXPECT_EQ(app.FindComponent("SAMPLE_COUNTER", "title"), app.FindComponentAt("SAMPLE_COUNTER", {15, 10}));
    EXPECT_EQ(nullptr, app.FindComponentAt("NO_WINDOW", {15, 10}));
    EXPECT_EQ(300, app.GetComponentPropertyValue("SAMPLE_COUNTER", "width").GetInt());
}

TEST_F(Frame, InEditModeWindowsLoadWhenAskedFor) {
    Application& app = Application::Instance();
    app.UnloadWindows();
    EXPECT_EQ(nullptr, app.FindWindow("HINT"));
    app.SetEditMode(true);
    // The same call returned null two lines earlier. In edit mode a lookup loads the missing
    // window instead of only reporting its absence.
    EXPECT_NE(nullptr, app.FindWindow("HINT"));
    GuiTest::HookWindow counter("SAMPLE_COUNTER", nullptr);
    EXPECT_TRUE(counter.Open(2, 0));
    EXPECT_NE(nullptr, counter.GetRootComponent());
    // Loading on demand still needs an entry in the registry, so Open fails for a name that has
    // none.
    GuiTest::HookWindow unknown("NOT_REGISTERED", nullptr);
    EXPECT_FALSE(unknown.Open(2, 0));
    app.SetEditMode(false);
}

}  // namespace
