/*
 * Drives a single window with made-up mouse, wheel and key events and checks which component ends
 * up hovered, pressed, dragged or focused. The pointer tests follow two records: the listener
 * hears the window's hooks, while recording actions bound to components show which component
 * events fired. The keyboard tests step the focus through the tab order, including the timed
 * repeat of a held Tab. The window keeps pointers to components it does not own, so one test
 * deletes a component in the middle of its use. The last test covers the input event itself: its
 * kind names, its characters and clearing it.
 */
#include "GUI/SystemLevel/Windows/VisualWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GUI/StdControls/Button.h"
#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "GUI/SystemLevel/WindowTestSupport.h"
#include "support/RecordingRender.h"

namespace {

using GUI::InputEvent;
using GUI::VisualComponent;
using GUI::VisualWindow;
using GuiTest::KeyEvent;
using GuiTest::MakeVisual;
using GuiTest::MouseEvent;
using testing::ElementsAre;

// Hears the window's pointer hooks.
class Listener : public GUI::IWindowAction {
public:
    // The hooks read the component's name, so the window must call them while the component is
    // still alive.
    void OnMouseEnter(VisualComponent* c) override { log.push_back("enter " + c->GetName()); }
    void OnMouseExit(VisualComponent* c) override { log.push_back("exit " + c->GetName()); }
    void OnClick(VisualComponent* c) override { log.push_back("click " + c->GetName()); }
    void OnDoubleClick(VisualComponent* c) override { log.push_back("double " + c->GetName()); }
    std::vector<std::string> log;
};

// A window of 400 x 300 with three buttons that want the focus, "ok" (10, 10), "cancel" (10, 50)
// and "help" (10, 90), each 100 x 30, and a panel "logo" (200, 10, 100, 100) that does not.
class Window : public testing::Test {
protected:
    GuiTest::ScopedColourTable colours;
    void SetUp() override {
        root.reset(MakeVisual("dialog", 0, 0, 400, 300));
        for (const char* name : {"ok", "cancel", "help"}) {
            VisualComponent* button = MakeVisual(name, 10, 10 + 40 * static_cast<int>(buttons.size()), 100, 30,
                                                 root.get(), "Button");
            button->SetPropertyValue("wants_focus", true);
            // Without this a press followed by a move could start a drag; the panel keeps its
            // default and is the one that gets dragged.
            button->SetPropertyValue("can_drag", false);
            buttons.push_back(button);
        }
        logo = MakeVisual("logo", 200, 10, 100, 100, root.get());
        root->Update(0.0f);
        window = std::make_unique<VisualWindow>(root.get());
        // The link back from the components to the window, which was given its root in the
        // constructor.
        root->SetWindow(window.get());
        window->AddListener(&listener);
    }
    // Deleting components calls back into the window and its listener, so the root goes while both
    // still exist. The members are declared in an order that keeps to this as well.
    void TearDown() override { root.reset(); }

    int Mouse(uint32_t flags, int x, int y) { return window->ProcessEvent(MouseEvent(flags, x, y)); }
    void Bind(VisualComponent* component, int type, const char* action, std::vector<std::string>* log) {
        // An action lives on in the manager after the test. A name found there keeps the log it
        // was first registered with and the `log` passed here is ignored, so a name should belong
        // to one test.
        if (!GUI::ActionsManager::Instance().FindRegisteredAction(action)) GuiTest::RegisterRecordingAction(action, log);
        component->SetEventAction(type, action, false);
    }

    TestSupport::RecordingRender render;
    Listener listener;
    std::unique_ptr<VisualWindow> window;
    std::unique_ptr<VisualComponent> root;
    std::vector<VisualComponent*> buttons;
    VisualComponent* logo = nullptr;
};

TEST_F(Window, PressAndReleaseOnOneButtonClickOnceAndFocusIt) {
    std::vector<std::string> clicks;
    GuiTest::RegisterRecordingAction("WindowOkClick", &clicks);
    buttons[0]->SetEventAction(GUI::MT_MOUSELCLICK, "WindowOkClick", false);

    EXPECT_EQ(2, Mouse(InputEvent::PRESS, 20, 20));
    EXPECT_EQ(buttons[0], window->GetPressedComponent());
    // The click belongs to the release and needs the same component under both events: (20, 20)
    // lies in "ok", which covers 10 to 110 across and 10 to 40 down.
    EXPECT_EQ(2, Mouse(InputEvent::RELEASE, 20, 20));
    EXPECT_THAT(clicks, ElementsAre("WindowOkClick"));
    EXPECT_TRUE(window->IsFocusedComponent("ok"));
    EXPECT_TRUE(buttons[0]->IsFocused());
    EXPECT_THAT(listener.log, ElementsAre("enter ok", "click ok"));

    // Pressed on "ok", released on "cancel": no click, and the focus stays.
    listener.log.clear();
    Mouse(InputEvent::PRESS, 20, 20);
    Mouse(InputEvent::RELEASE, 20, 60);
    EXPECT_EQ(1u, clicks.size());
    EXPECT_TRUE(window->IsFocusedComponent("ok"));
    // The second press logs no "enter ok", because the pointer never left the button after the
    // first click.
    EXPECT_THAT(listener.log, ElementsAre("exit ok", "enter cancel"));
}

TEST_F(Window, ADoubleClickOnThePressedComponentIsNoClick) {
    std::vector<std::string> log;
    GuiTest::RegisterRecordingAction("WindowHelpClick", &log);
    GuiTest::RegisterRecordingAction("WindowHelpDouble", &log);
    buttons[2]->SetEventAction(GUI::MT_MOUSELCLICK, "WindowHelpClick", false);
    buttons[2]->SetEventAction(GUI::MT_MOUSELDBLCLICK, "WindowHelpDouble", false);
    Mouse(InputEvent::PRESS, 20, 100);
    // The double click comes in place of the release: it runs its own action, not the click
    // action, and still moves the focus.
    EXPECT_EQ(2, Mouse(InputEvent::DOUBLE, 20, 100));
    EXPECT_THAT(log, ElementsAre("WindowHelpDouble"));
    EXPECT_THAT(listener.log, ElementsAre("enter help", "double help"));
    EXPECT_TRUE(window->IsFocusedComponent("help"));
}

TEST_F(Window, TheWheelGoesToTheHoveredComponentOnly) {
    // The fields are code, flags, modifiers, x, y and kind, so the -2 travels in x. A wheel event
    // therefore does not say where the pointer is, and the window relies on the component hovered
    // by an earlier move.
    const InputEvent wheel{0, 0, 0, -2, 0, InputEvent::WHEEL};
    EXPECT_EQ(0, window->ProcessEvent(wheel));
    Mouse(InputEvent::MOVE, 250, 50);
    EXPECT_EQ(logo, window->GetHoveredComponent());
    EXPECT_EQ(2, window->ProcessEvent(wheel));

    // An ignored kind is answered with 1, even though the panel is still hovered and would have
    // given 2.
    window->SetIgnoredKinds(InputEvent::WHEEL);
    EXPECT_EQ(1, window->ProcessEvent(wheel));
}

TEST_F(Window, APressAndAMoveDragTheComponentAndTheReleaseEndsItWithoutAClick) {
    std::vector<std::string> log;
    Bind(logo, GUI::MT_BEGINDRAG, "WindowLogoBeginDrag", &log);
    Bind(logo, GUI::MT_ENDDRAG, "WindowLogoEndDrag", &log);
    Bind(logo, GUI::MT_MOUSELCLICK, "WindowLogoClick", &log);
    Mouse(InputEvent::PRESS, 250, 50);
    // This move starts the drag but does not shift the panel yet.
    EXPECT_EQ(2, Mouse(InputEvent::MOVE, 260, 55));
    EXPECT_EQ(logo, window->GetDraggedComponent());
    EXPECT_EQ(2, Mouse(InputEvent::MOVE, 270, 65));
    // Just the second move counts, 10 across and 10 down: left goes from 200 to 210 and top from
    // 10 to 20. Had the first move counted too, left would be 220 and top 25.
    EXPECT_EQ(210, logo->GetPropertyValue<int>("left"));
    EXPECT_EQ(20, logo->GetPropertyValue<int>("top"));
    EXPECT_EQ(2, Mouse(InputEvent::RELEASE, 270, 65));
    EXPECT_EQ(nullptr, window->GetDraggedComponent());
    EXPECT_THAT(log, ElementsAre("WindowLogoBeginDrag", "WindowLogoEndDrag"));
}

// Returns the numbers, from 1, of the updates during which the focus index changed. It compares
// indexes, so a step that ends on the same component does not show.
std::vector<int> FocusSteps(VisualWindow& window, int updates, float seconds) {
    std::vector<int> moves;
    int focus = window.GetFocusIndex();
    for (int i = 1; i <= updates; ++i) {
        window.Update(seconds);
        if (window.GetFocusIndex() != focus) moves.push_back(i);
        focus = window.GetFocusIndex();
    }
    return moves;
}

TEST_F(Window, AHeldTabMovesTheFocusAtThePressAfterHalfASecondAndThenEveryThreeHundredths) {
    window->OnShow();
    EXPECT_EQ(0, window->GetFocusIndex());
    window->ProcessEvent(KeyEvent(InputEvent::PRESS, VisualWindow::TAB));
    EXPECT_EQ(1, window->GetFocusIndex());

    // Updates of 10 ms: nothing until half a second has passed, one repeat just after it, then
    // about one every 30 ms.
    EXPECT_TRUE(FocusSteps(*window, 49, 0.01f).empty());
    EXPECT_EQ(1u, FocusSteps(*window, 3, 0.01f).size());
    const size_t second = FocusSteps(*window, 100, 0.01f).size();
    // One second at 0.03 s a repeat gives about 33; the range leaves room for where the first
    // falls and for float rounding.
    EXPECT_GE(second, 32u);
    EXPECT_LE(second, 34u);
    // At most one repeat per update, however long it is.
    EXPECT_EQ(1u, FocusSteps(*window, 1, 1.0f).size());

    window->ProcessEvent(KeyEvent(InputEvent::RELEASE, VisualWindow::TAB));
    EXPECT_TRUE(FocusSteps(*window, 100, 0.01f).empty());
}

TEST_F(Window, FocusMovesOverVisibleActiveComponentsAndWraps) {
    EXPECT_EQ(-1, window->GetFocusIndex());
    // With no focus, stepping back starts at the last component of the tab order; the step forward
    // then wraps to the first.
    window->FocusPrevious();
    EXPECT_TRUE(window->IsFocusedComponent("help"));
    window->FocusNext();
    EXPECT_TRUE(window->IsFocusedComponent("ok"));

    buttons[1]->SetPropertyValue("active", false);
    // "cancel" is inactive, so the step goes from "ok" straight to "help", and the step back skips
    // it too.
    window->FocusNext();
    EXPECT_TRUE(window->IsFocusedComponent("help"));
    window->FocusPrevious();
    EXPECT_TRUE(window->IsFocusedComponent("ok"));

    // Only "ok" qualifies: Tab keeps the focus there.
    buttons[2]->SetPropertyValue("visible", false);
    window->ProcessEvent(KeyEvent(InputEvent::PRESS, VisualWindow::TAB));
    EXPECT_TRUE(window->IsFocusedComponent("ok"));

    // Nothing qualifies: no focus stays no focus.
    buttons[0]->SetPropertyValue("active", false);
    window->SetFocusIndex(-1);
    window->FocusNext();
    EXPECT_EQ(-1, window->GetFocusIndex());
    // The tab order holds three components, so 7 is out of range and gives no focus.
    window->SetFocusIndex(7);
    EXPECT_EQ(-1, window->GetFocusIndex());
}

TEST_F(Window, ShowingFocusesTheFirstAndHidingDropsTheFocus) {
    window->OnShow();
    EXPECT_TRUE(buttons[0]->IsFocused());
    window->OnHide();
    EXPECT_EQ(-1, window->GetFocusIndex());
    // Hiding also takes the focused state from the button itself, not just the index from the
    // window.
    EXPECT_FALSE(buttons[0]->IsFocused());
}

TEST_F(Window, ReleasingThePointerExitsTheHoveredAndReleasesThePressed) {
    // Left without a release, so "ok" is both hovered and pressed when the pointer is let go.
    Mouse(InputEvent::PRESS, 20, 20);
    listener.log.clear();
    window->ReleasePointer();
    EXPECT_THAT(listener.log, ElementsAre("exit ok"));
    EXPECT_EQ(nullptr, window->GetHoveredComponent());
    EXPECT_EQ(nullptr, window->GetPressedComponent());
}

TEST_F(Window, AComponentDeletedWhileHoveredIsExitedFirstAndLeavesNoPointerBehind) {
    window->OnShow();
    Mouse(InputEvent::PRESS, 20, 60);
    // Now "cancel" is hovered, pressed and focused at once, so its deletion has to clear all three
    // as well as its place in the tab order.
    window->SetFocusedComponent(buttons[1]);
    EXPECT_THAT(listener.log, ElementsAre("enter cancel"));

    EXPECT_TRUE(root->DeleteChild("cancel"));
    // The exit hook is heard during the deletion, before the component is gone.
    EXPECT_THAT(listener.log, ElementsAre("enter cancel", "exit cancel"));
    EXPECT_EQ(nullptr, window->GetHoveredComponent());
    EXPECT_EQ(nullptr, window->GetPressedComponent());
    EXPECT_EQ(-1, window->GetFocusIndex());
    EXPECT_EQ(2u, window->GetTabOrder().size());
    // The tab order no longer holds it (the sanitizer would see a read of freed memory).
    window->FocusNext();
    window->FocusNext();
    EXPECT_TRUE(window->IsFocusedComponent("help"));
}

TEST(InputEventText, KindNamesAndCharacters) {
    struct KindCase {
        uint32_t kind;
        const char* name;
    };
    // Kinds are single bits. None set, or an unknown one such as 32, has no name of its own; 6 is
    // mouse and wheel together, and the mouse wins.
    for (const KindCase& c : {KindCase{1, "Keyboard"}, KindCase{2, "Mouse"}, KindCase{4, "MouseWheel"},
                              KindCase{8, "GamepadKey"}, KindCase{16, "GamepadAxis"}, KindCase{32, "Undefine"},
                              KindCase{0, "Undefine"}, KindCase{6, "Mouse"}}) {
        GUI::InputEvent event;
        event.kind = c.kind;
        EXPECT_EQ(c.name, event.GetKindName()) << c.kind;
    }

    // An expected 0 means that the event yields no character.
    struct CharacterCase {
        uint32_t code;
        uint32_t modifiers;
        uint32_t kind;
        char expected;
    };
    // Shift and Control change what code 30 gives: 'a', 'A' or the control character 1. Code 82
    // gives '0' whatever the modifiers, and code 30 gives nothing when it comes from a gamepad.
    for (const CharacterCase& c : {
             CharacterCase{30, 0, InputEvent::KEYBOARD, 'a'},
             CharacterCase{30, InputEvent::SHIFT, InputEvent::KEYBOARD, 'A'},
             CharacterCase{2, InputEvent::SHIFT, InputEvent::KEYBOARD, '!'},
             CharacterCase{30, InputEvent::CONTROL, InputEvent::KEYBOARD, '\x01'},
             CharacterCase{82, InputEvent::SHIFT | InputEvent::CONTROL, InputEvent::KEYBOARD, '0'},
             CharacterCase{181, 0, InputEvent::KEYBOARD, '/'},
             CharacterCase{59, 0, InputEvent::KEYBOARD, 0},
             CharacterCase{30, 0, InputEvent::GAMEPAD_KEY, 0},
         }) {
        const GUI::InputEvent event{c.code, InputEvent::PRESS, c.modifiers, 0, 0, c.kind};
        EXPECT_EQ(c.expected, event.ToCharacter()) << c.code;
    }
    GUI::InputEvent cleared{5, 1, 2, 3, 4, 1};
    cleared.Clear();
    // The four fields joined by OR are zero only if each of them is. The position is not cleared:
    // x keeps its 3.
    EXPECT_EQ(0u, cleared.code | cleared.flags | cleared.modifiers | cleared.kind);
    EXPECT_EQ(3, cleared.x);
}

}  // namespace
