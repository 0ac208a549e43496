// Injected input: the edge-scrolling events with the buttons held, leaving the window, the game
// pad's events and values, events routed to the focus, the capture or the scene control, the
// desktop following the screen.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/EventLog.h"
#include "engine/render/Screen.h"
#include "engine/ui/Desktop.h"
#include "engine/ui/Hid.h"
#include "engine/ui/InputEvents.h"
#include "engine/ui/SceneControl.h"

namespace {

using InputEvent = xUi::xInput::eEvent;

// Feeds made-up device input through xHid::Update and checks who hears of it. Presses and moves
// take effect at that update, which turns them into engine events for edge scrolling and the pad,
// or into key and mouse events that go to the capture or the focus first and to the scene control
// when no dialog takes them. Listener gathers the first kind, Recorder and RecordingControl the
// second, and the tests compare the gathered lists in order. Devices, screen and scene controls
// are global, so the fixture resets them around each test.
class Listener : public eEventable {
public:
    Listener() {
        for (const int id : {xUi::EV_EDGE_SCROLL, xUi::EV_RESET_EDGE_SCROLL, xUi::EV_GAMEPAD}) SetHandler(id, true);
    }
    // Whatever carries neither edge nor pad data counts as a reset. This holds only while the
    // constructor registers no further id.
    void HandleEvent(const eEvent& event) override {
        if (const auto* edge = event.DataAs<xUi::eEdgeScrollEventData>()) {
            edges.push_back({edge->dx, edge->dy});
            // Read while the event is being handled, so each entry shows the buttons held at that
            // moment and lines up with the edge at the same index.
            buttons.push_back(xUi::MouseButtons());
        } else if (const auto* pad = event.DataAs<xUi::eGamepadEventData>()) {
            pads.push_back({pad->code, pad->value});
        } else {
            ++resets;
        }
    }
    std::vector<std::pair<int, int>> edges;
    std::vector<uint32_t> buttons;
    std::vector<std::pair<int, int>> pads;
    int resets = 0;
};

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        xRender::screen.Reset();
        // Clearing first makes the pad added below the first one, index 0.
        xHid::Clear();
        xSceneControl::ResetForTests();
        mouse = static_cast<xHid::eMouse*>(xHid::Add("dx_mouse"));
        keyboard = static_cast<xHid::eKeyboard*>(xHid::Add("dx_keyboard"));
        pad = static_cast<xHid::eGamepad*>(xHid::Add("gamepad"));
    }
    void TearDown() override {
        xSceneControl::ResetForTests();
        xHid::Clear();
        xUi::Done();
        xRender::screen.Reset();
    }
    xHid::eMouse* mouse = nullptr;
    xHid::eKeyboard* keyboard = nullptr;
    xHid::eGamepad* pad = nullptr;
};

TEST_F(InputTest, TheLeftEdgeScrollsEveryFrameUntilTheMouseMovesAwayAndLeavingTheWindowResetsOnce) {
    Listener listener;
    // The screen is 1024 by 768 after its Reset, so the middle is (512, 384).
    EXPECT_EQ(xUi::MousePosition(), (Vec2{512, 384})) << "a mouse starts in the middle";
    xHid::Update();
    EXPECT_TRUE(listener.edges.empty());

    mouse->MoveTo({0, 300});
    mouse->Press(xUi::xInput::MOUSE_RIGHT);
    // The mouse does not move between the three updates: each event comes from where the pointer
    // rests, not from a move.
    for (int frame = 0; frame < 3; ++frame) xHid::Update();
    EXPECT_EQ(listener.edges, (std::vector<std::pair<int, int>>(3, {-1, 0})));
    EXPECT_EQ(listener.buttons, (std::vector<uint32_t>(3, xUi::MB_RIGHT))) << "MouseButtons shows the button held";

    mouse->MoveTo({300, 300});
    xHid::Update();
    EXPECT_EQ(listener.edges.size(), 3u) << "moved away: no more";

    // The corners and the band just outside the screen still count; farther out the mouse has left.
    const struct {
        Vec2 at;
        std::pair<int, int> edge;
    } zone[] = {{{1023, 767}, {1, 1}}, {{-3, 0}, {-1, -1}}, {{1030, 400}, {1, 0}}, {{500, 1}, {0, -1}}};
    // The list is emptied for each place, so exactly one event is expected. (1023, 767) is the
    // last pixel both ways and gives (1, 1); (500, 1) shows that the edge is more than one pixel
    // deep.
    for (const auto& c : zone) {
        listener.edges.clear();
        mouse->MoveTo(c.at);
        xHid::Update();
        EXPECT_EQ(listener.edges, (std::vector<std::pair<int, int>>{c.edge})) << c.at.x << "," << c.at.y;
    }
    // Still none after (-3, 0) and (1030, 400): the band outside the screen does not count as
    // leaving.
    EXPECT_EQ(listener.resets, 0);
    listener.edges.clear();
    mouse->MoveTo({-100, 300});
    // Two updates outside give one reset, because it marks the crossing and not the state.
    xHid::Update();
    xHid::Update();
    EXPECT_EQ(listener.resets, 1) << "once when it leaves";
    EXPECT_TRUE(listener.edges.empty());
    mouse->MoveTo({0, 300});
    xHid::Update();
    mouse->MoveTo({-100, 300});
    xHid::Update();
    EXPECT_EQ(listener.resets, 2) << "again after coming back";
}

TEST_F(InputTest, PadSticksAndTriggersSendTheirCodeWithThePadIndex) {
    Listener listener;
    xHid::eGamepad* second = static_cast<xHid::eGamepad*>(xHid::Add("gamepad"));
    // Set before the first pad's trigger, yet its event comes second: the events follow the order
    // of the pads.
    second->rightStick = {0.5f, -1.0f};
    pad->triggers = {0.25f, 0.0f};
    xHid::Update();
    xHid::Update();
    // The second number is the pad's index, not a reading; the reading has to be asked for with
    // the value functions. The second update finds nothing changed and adds nothing.
    EXPECT_EQ(listener.pads, (std::vector<std::pair<int, int>>{{4121, 0}, {4104, 1}})) << "a change is sent once";
    EXPECT_EQ(xUi::GamepadRightStickPosition(1), (Vec2{0.5f, -1.0f}));
    EXPECT_EQ(xUi::GamepadTriggerValues(0), (Vec2{0.25f, 0.0f}));
    // An index without a pad reads as zero instead of failing.
    EXPECT_EQ(xUi::GamepadRightStickPosition(7), (Vec2{0, 0}));
}

// Records the events it is given and takes them when told to.
class Recorder : public xUi::eDialog {
public:
    // The answer for every handler: true ends the event's way here, false lets it go on to the
    // scene control.
    explicit Recorder(const char* name, bool take) : xUi::eDialog(name), m_take(take) {}
    bool OnMouse(const InputEvent& e) override { return Log("mouse", e); }
    bool OnKeyDown(const InputEvent& e) override { return Log("down", e); }
    bool OnKeyUp(const InputEvent& e) override { return Log("up", e); }
    bool OnScroll(int delta) override {
        seen.push_back("scroll " + std::to_string(delta));
        return m_take;
    }
    std::vector<std::string> seen;

private:
    // Kind, code and flags go into one string, so a single list compare also checks the order and
    // the modifiers.
    bool Log(const char* what, const InputEvent& e) {
        seen.push_back(std::string(what) + " " + std::to_string(e.code) + " " + std::to_string(e.flags));
        return m_take;
    }
    bool m_take;
};

// A mouse button that no dialog took arrives here as a key, with the button's code.
class RecordingControl : public xSceneControl::eSceneControl {
public:
    bool Scene_Keydown(const InputEvent& e) override {
        seen.push_back("keydown " + std::to_string(e.code));
        return true;
    }
    bool Scene_Keyup(const InputEvent& e) override {
        seen.push_back("keyup " + std::to_string(e.code));
        return true;
    }
    std::vector<std::string> seen;
};

TEST_F(InputTest, EventsGoToTheFocusOrCaptureThenToTheSceneControl) {
    static xSceneControl::eSceneControlInfo info("recording", [] { return static_cast<xSceneControl::eSceneControl*>(new RecordingControl); });
    xSceneControl::RegisterSceneControl(info);
    // The cast holds because this name was registered just above with a maker of RecordingControl.
    auto* control = static_cast<RecordingControl*>(xSceneControl::Current("recording"));
    ASSERT_NE(control, nullptr);

    auto keys = std::make_unique<Recorder>("keys", true);
    // Refuses its events on purpose, so that the left press has to travel on to the scene control.
    auto mice = std::make_unique<Recorder>("mice", false);
    auto capture = std::make_unique<Recorder>("capture", true);
    xUi::SetKeyboardFocus(keys.get());
    xUi::SetMouseFocus(mice.get());

    keyboard->Press(xHid::eKeyboard::SCAN_LSHIFT);
    keyboard->Press(0x1E);  // A, with shift held
    keyboard->Release(0x1E);
    mouse->Press(xUi::xInput::MOUSE_LEFT);
    xHid::Update();
    // Set between press and release: the press has already gone to the mouse focus, the release
    // goes to the capture alone although the focus is unchanged.
    xUi::SetCapture(capture.get());
    mouse->Release(xUi::xInput::MOUSE_LEFT);
    xHid::Update();
    const uint32_t shift = xUi::xInput::M_SHIFT;
    // 1 marks a press and 2 a release. The press of shift already carries the shift flag itself,
    // and since shift is not released the mouse events carry it too.
    EXPECT_EQ(keys->seen, (std::vector<std::string>{"down 42 " + std::to_string(1 | shift), "down 30 " + std::to_string(1 | shift),
                                                    "up 30 " + std::to_string(2 | shift)}));
    EXPECT_EQ(mice->seen, (std::vector<std::string>{"mouse 256 " + std::to_string(1 | shift)}));
    EXPECT_EQ(capture->seen, (std::vector<std::string>{"mouse 256 " + std::to_string(2 | shift)})) << "the capture comes first";
    EXPECT_EQ(control->seen, (std::vector<std::string>{"keydown 256"})) << "what no dialog took";

    // A dialog that goes gives up the focus; the scene control then gets the keys.
    keys.reset();
    EXPECT_EQ(xUi::KeyboardFocus(), nullptr);
    xUi::ResetCapture();
    EXPECT_EQ(xUi::GetCapture(), nullptr);
    // Puts an event in directly, without a device. 0x11 is the 17 expected below.
    xHid::Inject({0x11, xUi::xInput::F_PRESSED, 0, 0, 0});
    xHid::Update();
    EXPECT_EQ(control->seen.back(), "keydown 17");
}

TEST_F(InputTest, TheDesktopFollowsTheScreen) {
    xUi::Init();
    eEventLog::Clear();
    eEventLog::Enable(true);
    // The size has not changed since Init, so this update must send nothing.
    xUi::Update();
    EXPECT_TRUE(eEventLog::Entries().empty());
    xRender::screen.Resize(1280, 1024);
    // Emptied after the resize, so the two entries below can only come from the update.
    eEventLog::Clear();
    xUi::Update();
    ASSERT_EQ(eEventLog::Entries().size(), 2u);
    EXPECT_EQ(eEventLog::Entries()[0].id, xUi::EV_DESKTOP_RESIZED);
    EXPECT_EQ(eEventLog::Entries()[1].id, xUi::EV_VIEW_CHANGED);
    EXPECT_EQ(xUi::GetDesktop()->Width(), 1280);
    eEventLog::Enable(false);
    eEventLog::Clear();
}

}  // namespace
