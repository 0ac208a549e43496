/*
 * Tests how a hot key turns keyboard events into mouse-style presses and clicks on a component.
 * Process remembers a press and lets the next release reach the component, whose base handling
 * then runs the click action. ProcessChild does the same for a child found by name in a loaded
 * window. In these tests a result of 2 means that the key was taken, and 0 that it was not.
 */
#include "GUI/SystemLevel/Input/HotKey.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "GUI/SystemLevel/WindowTestSupport.h"
#include "support/RecordingRender.h"

namespace {

using GUI::HotKey;
using GUI::InputEvent;
using GuiTest::KeyEvent;
using testing::ElementsAre;

// Logs its presses and releases before the visual component handles them.
class Pressable : public GUI::VisualComponent {
public:
    // The log is borrowed and used without a null check, so it must be valid and outlive the
    // component's mouse calls.
    explicit Pressable(std::vector<std::string>* log) : m_log(log) {}
    int OnMouseDown(const InputEvent& event) override {
        m_log->push_back("down");
        return VisualComponent::OnMouseDown(event);
    }
    int OnMouseUp(const InputEvent& event) override {
        m_log->push_back("up");
        return VisualComponent::OnMouseUp(event);
    }

private:
    std::vector<std::string>* m_log;
};

TEST(HotKey, APressAndTheReleaseAfterItClickOnce) {
    GuiTest::SetUpInterfaceLibrary();
    std::vector<std::string> log;
    GuiTest::RegisterRecordingAction("HotKeyClick", &log);
    Pressable button(&log);
    // The button is built directly, not through Make, so the test has to initialise it before
    // giving its click event an action.
    button.Initialize();
    button.SetEventAction(GUI::MT_MOUSELCLICK, "HotKeyClick", false);
    HotKey enter(KeyEvent(0, 28));

    // A release without a press does nothing.
    EXPECT_EQ(0, enter.Process(&button, KeyEvent(InputEvent::RELEASE, 28)));
    // Two presses, one release: a press handler per press, one click (event 11, a key release).
    EXPECT_EQ(2, enter.Process(&button, KeyEvent(InputEvent::PRESS, 28)));
    // The second press reaches the handler again but does not stack: one release clears it, so the
    // log holds one click and the next release returns 0.
    EXPECT_EQ(2, enter.Process(&button, KeyEvent(InputEvent::PRESS, 28)));
    EXPECT_EQ(2, enter.Process(&button, KeyEvent(InputEvent::RELEASE, 28)));
    EXPECT_EQ(0, enter.Process(&button, KeyEvent(InputEvent::RELEASE, 28)));
    EXPECT_THAT(log, ElementsAre("down", "down", "up", "HotKeyClick"));

    // No component forgets the press.
    enter.Process(&button, KeyEvent(InputEvent::PRESS, 28));
    EXPECT_EQ(0, enter.Process(nullptr, KeyEvent(InputEvent::RELEASE, 28)));
    EXPECT_FALSE(enter.IsPressed());
}

TEST(HotKey, MatchingComparesCodeAndModifiersAndOptionallyTheFlags) {
    const HotKey yes(GUI::InputEvent{21, InputEvent::RELEASE, 0, 0, 0, InputEvent::KEYBOARD});
    struct Case {
        GUI::InputEvent event;
        bool matches;
        bool withModifiers;
    };
    // Both checks ignore the code bits in 0x7F000000 and both reject a SHIFT that the key lacks.
    // They differ on the flags: a PRESS of code 21 passes Matches but not MatchesWithModifiers,
    // while REPEATED added to RELEASE is accepted by both.
    const Case cases[] = {
        {KeyEvent(InputEvent::RELEASE, 21), true, true},
        {KeyEvent(InputEvent::PRESS, 21), true, false},
        {KeyEvent(InputEvent::RELEASE | InputEvent::REPEATED, 21), true, true},
        {KeyEvent(InputEvent::RELEASE, 21 | 0x7F000000), true, true},
        {KeyEvent(InputEvent::RELEASE, 21, InputEvent::SHIFT), false, false},
        {KeyEvent(InputEvent::RELEASE, 49), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.matches, yes.Matches(c.event)) << c.event.code << " " << c.event.flags;
        EXPECT_EQ(c.withModifiers, yes.MatchesWithModifiers(c.event)) << c.event.code << " " << c.event.flags;
    }
}

TEST(HotKey, AWindowsChildIsPressedByNameAndAMissingOneStillTakesTheKey) {
    TestSupport::RecordingRender render;
    std::vector<std::string> log;
    GuiTest::RegisterRecordingAction("HotKeyChildClick", &log);
    GuiTest::LoadedWindows loaded;
    GUI::VisualComponent* root = GuiTest::MakeVisual("DIALOG", 0, 0, 100, 100);
    GuiTest::MakeVisual("but_ok", 0, 0, 10, 10, root)->SetEventAction(GUI::MT_MOUSELCLICK, "HotKeyChildClick", false);
    loaded.Add(root);
    // The window is tied to its components by name, so DIALOG must match the root added to loaded;
    // the child is then looked up from there.
    GuiTest::HookWindow window("DIALOG", nullptr);
    HotKey space(KeyEvent(0, 57));

    EXPECT_EQ(2, space.ProcessChild(&window, "but_ok", KeyEvent(InputEvent::PRESS, 57)));
    EXPECT_EQ(2, space.ProcessChild(&window, "but_ok", KeyEvent(InputEvent::RELEASE, 57)));
    EXPECT_THAT(log, ElementsAre("HotKeyChildClick"));
    // A child that is not there still gives 2, though without a click, whereas an empty child name
    // or a window whose name is not loaded gives 0. The log size at the end confirms that none of
    // these calls clicked.
    EXPECT_EQ(2, space.ProcessChild(&window, "but_none", KeyEvent(InputEvent::PRESS, 57)));
    EXPECT_EQ(2, space.ProcessChild(&window, "but_none", KeyEvent(InputEvent::RELEASE, 57)));
    EXPECT_EQ(0, space.ProcessChild(&window, "", KeyEvent(InputEvent::PRESS, 57)));
    GuiTest::HookWindow unloaded("NOT_LOADED", nullptr);
    EXPECT_EQ(0, space.ProcessChild(&unloaded, "but_ok", KeyEvent(InputEvent::PRESS, 57)));
    EXPECT_EQ(1u, log.size());
}

}  // namespace
