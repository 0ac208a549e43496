/*
 * Checks the order in which a window stack keeps its windows and the hooks they get as they are
 * opened, moved, closed, updated, drawn or sent input. The entries run from front to back: a lower
 * layer number lies nearer the front, and a window pushed into a layer goes before the non-modal
 * ones already there. The logic windows write their hooks into one shared log in the order of the
 * calls. Take() empties that log, so an expectation covers just what happened since the last
 * Take().
 */
#include "GUI/SystemLevel/Windows/StackWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "GUI/SystemLevel/WindowTestSupport.h"
#include "support/RecordingRender.h"

namespace {

using GUI::StackWindow;
using GuiTest::HookWindow;
using GuiTest::KeyEvent;
using testing::ElementsAre;

// Loaded windows "A", "B", "D" and "H" (each a 100 x 100 root), a logic window over each that
// logs its hooks, and the application's stack.
class Stack : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"A", "B", "D", "H"}) loaded.Add(GuiTest::MakeVisual(name, 0, 0, 100, 100));
        a = std::make_unique<HookWindow>("A", &log);
        b = std::make_unique<HookWindow>("B", &log);
        d = std::make_unique<HookWindow>("D", &log);
        h = std::make_unique<HookWindow>("H", &log);
    }
    // The stack belongs to the application and outlives the fixture, so windows still open must
    // leave it before they are destroyed and before the next test counts on an empty one.
    void TearDown() override { stack.CloseAll(); }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const StackWindow::WindowInfo& info : stack.GetEntries()) names.push_back(info.root->GetName());
        return names;
    }
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    // The windows outlive the loaded roots, whose table closes the stack when it empties.
    TestSupport::RecordingRender render;
    // Declared before the windows that are given its address, so it is destroyed after them.
    std::vector<std::string> log;
    std::unique_ptr<HookWindow> a, b, d, h;
    GuiTest::LoadedWindows loaded;
    StackWindow& stack = GUI::Application::Instance().GetWindowStack();
};

TEST_F(Stack, ModalDialogsStopInputUpdatesBehindThemAreChosenAndEverythingIsDrawnBackToFront) {
    ASSERT_TRUE(a->IsVisualWindow());
    // The flag matters once a modal window lies in front: behind D, A is still updated while B,
    // opened without it, is skipped.
    a->Open(2, StackWindow::WF_UPDATE_BEHIND_MODAL);
    b->Open(2, 0);
    EXPECT_THAT(Names(), ElementsAre("B", "A"));
    EXPECT_TRUE(b->IsTopWindow());
    // The former top loses its place before the new window gets it, and a window already has the
    // top when its open hook runs.
    EXPECT_THAT(Take(), ElementsAre("A:top", "A:open", "A:lose", "B:top", "B:open"));

    // A key event taken by neither goes from B on to A.
    EXPECT_EQ(0, stack.ProcessEvent(KeyEvent(GUI::InputEvent::PRESS, 30)));
    EXPECT_THAT(Take(), ElementsAre("B:input", "A:input"));

    d->Open(1, StackWindow::WF_MODAL);
    // Layer 0 lies in front even of the modal dialog, but H logs neither a top nor an open hook
    // and D keeps the top.
    h->Open(0, 0);
    EXPECT_THAT(Names(), ElementsAre("H", "D", "B", "A"));
    EXPECT_TRUE(d->IsTopWindow());
    EXPECT_THAT(Take(), ElementsAre("B:lose", "D:top", "D:open"));

    // The hint never gets input; the modal dialog stops the event though it did not take it.
    EXPECT_EQ(2, stack.ProcessEvent(KeyEvent(GUI::InputEvent::PRESS, 30)));
    EXPECT_THAT(Take(), ElementsAre("D:input"));

    stack.UpdateWindows(0.03f);
    EXPECT_THAT(Take(), ElementsAre("H:update", "D:update", "A:update"));
    stack.DrawWindows(0.03f);
    // B is drawn although it was not updated: the modal dialog holds back input and updates, not
    // drawing.
    EXPECT_THAT(Take(), ElementsAre("A:draw", "B:draw", "D:draw", "H:draw"));

    // Closing the dialog gives the top back to the window after it.
    d->Close();
    EXPECT_TRUE(b->IsTopWindow());
    EXPECT_THAT(Take(), ElementsAre("D:lose", "D:close", "B:top"));
    h->Close();
    // H never had the top, so there is no lose hook before its close hook.
    EXPECT_THAT(Take(), ElementsAre("H:close"));
}

TEST_F(Stack, PushingAWindowAgainMovesItWithoutOpeningItAgain) {
    a->Open(2, 0);
    b->Open(2, 0);
    Take();
    // A is still in the stack, so it just goes back in front of B: the top changes hands, without
    // a second open hook.
    a->Open(2, 0);
    EXPECT_THAT(Names(), ElementsAre("A", "B"));
    EXPECT_THAT(Take(), ElementsAre("B:lose", "A:top"));
    // The top window again: nothing.
    a->Open(1, 0);
    EXPECT_THAT(Names(), ElementsAre("A", "B"));
    EXPECT_TRUE(Take().empty());
}

TEST_F(Stack, ANonModalWindowBehindAModalOneOfItsLayerIsOpenedWithoutTheTop) {
    d->Open(2, StackWindow::WF_MODAL);
    // A lands at the end of the list and takes the top from D. B then goes between D and A and
    // gets its open hook alone.
    a->Open(2, 0);
    b->Open(2, 0);
    EXPECT_THAT(Names(), ElementsAre("D", "B", "A"));
    EXPECT_TRUE(a->IsTopWindow());
    EXPECT_THAT(Take(), ElementsAre("D:top", "D:open", "D:lose", "A:top", "A:open", "B:open"));
}

TEST_F(Stack, RemovingTheLastTopWindowLeavesNoTop) {
    a->Open(2, 0);
    a->Close();
    EXPECT_FALSE(stack.HasTopWindow());
    EXPECT_EQ(StackWindow::EMPTY_ENTRY, stack.GetTop());
    EXPECT_TRUE(stack.IsEmpty());
    // Closing what is not open, or null, changes nothing.
    a->Close();
    stack.Remove(nullptr);
    stack.Push(nullptr, 2, 0);
    // The log of the whole test: the second Close() and the two null calls added nothing to the
    // four hooks of the first open and close.
    EXPECT_THAT(Take(), ElementsAre("A:top", "A:open", "A:lose", "A:close"));
}

TEST_F(Stack, CloseAllClosesFromTheTopAndDropsWhatLiesBeforeIt) {
    a->Open(2, 0);
    d->Open(1, StackWindow::WF_MODAL);
    b->Open(2, 0);
    EXPECT_THAT(Names(), ElementsAre("D", "B", "A"));
    Take();
    stack.CloseAll();
    EXPECT_TRUE(stack.IsEmpty());
    // B has the top, so closing starts there and passes the top on to A. D lies before B and goes
    // without a lose or close hook.
    EXPECT_THAT(Take(), ElementsAre("B:lose", "B:close", "A:top", "A:lose", "A:close"));
}

// A stack of its own: the snapshot stays held for as long as the stack lives.
TEST_F(Stack, ASavedStackIsRestoredInItsOrderAsOftenAsAsked) {
    StackWindow own;
    EXPECT_FALSE(own.RestoreSavedStack());
    // Pushed directly, because Open() would put the windows into the application's stack.
    own.Push(a.get(), 2, 0);
    own.Push(b.get(), 2, 0);
    own.Push(d.get(), 1, StackWindow::WF_MODAL);
    EXPECT_TRUE(own.SaveStack());
    // The first snapshot is still held, so a second save is refused.
    EXPECT_FALSE(own.SaveStack());
    for (int skinChange = 0; skinChange < 2; ++skinChange) {
        own.CloseAll();
        EXPECT_TRUE(own.IsEmpty());
        EXPECT_TRUE(own.RestoreSavedStack());
        std::vector<std::string> names;
        for (const StackWindow::WindowInfo& info : own.GetEntries()) names.push_back(info.root->GetName());
        EXPECT_THAT(names, ElementsAre("D", "B", "A"));
        EXPECT_TRUE(own.IsTopWindow(d.get()));
    }
    // TearDown() closes the application's stack, not this one, so it is emptied by hand while the
    // windows still exist.
    own.CloseAll();
}

TEST_F(Stack, AWindowDestroyedWhileOpenLeavesTheStackWithoutHooks) {
    a->Open(2, 0);
    b->Open(2, 0);
    Take();
    // B has the top at this moment; A takes it over without a top hook.
    b.reset();
    EXPECT_THAT(Names(), ElementsAre("A"));
    EXPECT_TRUE(a->IsTopWindow());
    EXPECT_TRUE(Take().empty());
    stack.CloseAll();
    EXPECT_THAT(Take(), ElementsAre("A:lose", "A:close"));
}

TEST_F(Stack, DumpWritesTheNamesBetweenFrameLines) {
    GuiTest::LogLines lines(0);
    stack.Dump();
    a->Open(2, 0);
    stack.Dump();
    // The empty stack gives two frame lines, 0 and 1. With A open there are three, 2 to 4, so A's
    // own line is number 3.
    ASSERT_EQ(5u, lines.lines.size());
    EXPECT_THAT(lines.lines[0], testing::HasSubstr("==================== Windows Stack ===================="));
    EXPECT_THAT(lines.lines[1], testing::HasSubstr("======================================================="));
    EXPECT_THAT(lines.lines[3], testing::HasSubstr(") ] A"));
}

TEST_F(Stack, TheHoveredComponentAndForgettingItComeFromTheStackedWindows) {
    a->Open(2, 0);
    h->Open(0, 0);
    GUI::BaseComponent* rootA = a->GetRootComponent();
    GUI::VisualComponent* button = GuiTest::MakeVisual("button", 10, 10, 20, 20, rootA);
    rootA->Update(0.0f);
    // The point lies inside the button, which covers 10 to 30 both ways. H is in front of A there
    // but, being in layer 0, does not take the hover.
    EXPECT_EQ(2, stack.ProcessEvent(GuiTest::MouseEvent(GUI::InputEvent::MOVE, 15, 15)));
    EXPECT_EQ(button, stack.GetHoveredComponent());
    EXPECT_EQ(button, a->GetHoveredComponent());

    stack.ForgetComponent(button);
    EXPECT_EQ(nullptr, stack.GetHoveredComponent());
}

TEST_F(Stack, TheScreenSizeComesFromTheRenderUntilSetAndReachesEveryWindow) {
    // A size of zero counts as not set, which undoes whatever an earlier test left in the shared
    // application; the width then comes from the render.
    GUI::Application::Instance().SetScreenSize(0, 0);
    render.SetScreen(640, 480, true);
    a->Open(2, 0);
    EXPECT_EQ(640, stack.GetScreenWidth());
    GUI::Application::Instance().SetScreenSize(800, 600);
    EXPECT_EQ(600, stack.GetScreenHeight());
}

}  // namespace
