/*
 * Checks how engine keyboard, mouse and gamepad state reaches the GUI's input singletons. A test
 * adds devices by name, sets their state, runs Update with a chosen time step and reads the fields
 * that result. The singletons and the device list outlive a test, so SetUp resets them first.
 * Tests that loop over cases call SetUp again by hand and then have to add their devices anew.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "Game/guiInterfacesImpl/GUICursor.h"
#include "Game/guiInterfacesImpl/GUILocalizer.h"
#include "Game/guiInterfacesImpl/GUI_ZOR_InputDriver.h"
#include "Game/guiInterfacesImpl/GUI_ZOR_Keyboard.h"
#include "Game/guiInterfacesImpl/GUI_ZOR_Mouse.h"
#include "engine/platform/KeyboardLayout.h"
#include "engine/platform/WindowCalls.h"
#include "engine/render/Screen.h"
#include "engine/ui/Hid.h"
#include "support/BoxCapture.h"

namespace {

constexpr int kScanA = 30;
constexpr int kScanB = 48;
constexpr int kScanPad7 = 71;
constexpr int kScanShift = 0x2A;
constexpr int kScanCapsLock = 0x3A;

class InputDrivers : public testing::Test {
protected:
    void SetUp() override {
        xHid::Clear();
        xPlatform::ResetKeyboardState(true);
        xPlatform::ResetWindowCalls();
        xRender::screen.Reset();
        Game::GUI_ZOR_Keyboard::ResetForTests();
        Game::GUI_ZOR_Mouse::ResetForTests();
    }
    void TearDown() override {
        xHid::Clear();
        xPlatform::ResetKeyboardState(true);
    }

    static Game::GUI_ZOR_Keyboard& Keyboard() { return Game::GUI_ZOR_Keyboard::Instance(); }
    static Game::GUI_ZOR_Mouse& Mouse() { return Game::GUI_ZOR_Mouse::Instance(); }
    static xHid::eKeyboard* AddKeyboard() { return static_cast<xHid::eKeyboard*>(xHid::Add("dx_keyboard")); }
    static xHid::eGamepad* AddPad() {
        auto* pad = static_cast<xHid::eGamepad*>(xHid::Add("gamepad"));
        pad->connected = true;
        return pad;
    }
    // Text after one update with the key pending.
    static std::string Type(int scan, float dt) {
        // Update uses up pendingKey even when the text is dropped, so a held key is imitated by
        // posting the same scan code before each update. The result holds only what this one
        // update produced.
        Keyboard().pendingKey = scan;
        Keyboard().Update(dt);
        return Keyboard().text;
    }

    TestSupport::BoxCapture boxes;
};

TEST_F(InputDrivers, APendingKeyTypesAtOnceThenOnlyAfterTheRepeatDelay) {
    AddKeyboard();
    Keyboard().Update(0.016f);  // nothing pending: the timer starts at the delay
    EXPECT_EQ("a", Type(kScanA, 0.016f));
    // Held with the same text: dropped until more than 0.3 s have passed.
    EXPECT_EQ("", Type(kScanA, 0.1f));
    EXPECT_EQ(Game::GUI_ZOR_Keyboard::NO_KEY, Keyboard().pendingKey);
    EXPECT_EQ("", Type(kScanA, 0.1f));
    EXPECT_EQ("", Type(kScanA, 0.1f));
    // The three dropped updates add up to 0.3 s, which is not yet more than the delay; this fourth
    // one brings the time to 0.4 s and the letter repeats.
    EXPECT_EQ("a", Type(kScanA, 0.1f));
    // Another key after a produced text types at once.
    EXPECT_EQ("b", Type(kScanB, 0.0f));
}

TEST_F(InputDrivers, TextFollowsTheKeyboardState) {
    auto* device = AddKeyboard();
    const struct {
        int scan;
        bool shift;
        bool capsLock;
        const char* text;
    } cases[] = {
        {kScanPad7, false, false, "7"},  // no Num Lock: the pad's digit
        {kScanA, true, false, "A"},
        {kScanA, false, true, "A"},
        {kScanA, true, true, "a"},
    };
    for (const auto& c : cases) {
        // Clears Shift, Caps Lock and the repeat timer, so no case inherits them from the one
        // before.
        SetUp();
        device = AddKeyboard();
        if (c.shift) device->Press(kScanShift);
        if (c.capsLock) {
            // Caps Lock is a toggle: press and release leave it on with no key held, while Shift
            // above stays down through the update.
            device->Press(kScanCapsLock);
            device->Release(kScanCapsLock);
        }
        Keyboard().Update(0.0f);
        EXPECT_EQ(c.text, Type(c.scan, 0.016f)) << c.scan << " " << c.shift << " " << c.capsLock;
        EXPECT_EQ(c.shift, Keyboard().shift);
    }
}

TEST_F(InputDrivers, KeyStatesOfTheLastFrameStepOn) {
    AddKeyboard()->Press(kScanA);
    // A press or release lasts one frame: the next Update turns it into the lasting state and
    // resets the field that names the key. Writing the states by hand avoids the need for a key
    // event.
    Keyboard().keyStates[5] = Game::GUI_ZOR_Keyboard::KEY_PRESSED;
    Keyboard().keyStates[6] = Game::GUI_ZOR_Keyboard::KEY_RELEASED;
    Keyboard().keyPressed = 5;
    Keyboard().keyReleased = 6;
    Keyboard().Update(0.016f);
    EXPECT_EQ(Game::GUI_ZOR_Keyboard::KEY_DOWN, Keyboard().keyStates[5]);
    EXPECT_EQ(Game::GUI_ZOR_Keyboard::KEY_UP, Keyboard().keyStates[6]);
    EXPECT_EQ(Game::GUI_ZOR_Keyboard::NO_KEY, Keyboard().keyPressed);
    EXPECT_EQ(Game::GUI_ZOR_Keyboard::NO_KEY, Keyboard().keyReleased);
    // 30 + 256 = 286 is answered like 30, while a key that is not down stays false.
    EXPECT_TRUE(Keyboard().GetKeyPressed(kScanA + 256));
    EXPECT_FALSE(Keyboard().GetKeyPressed(kScanB));
}

TEST_F(InputDrivers, WithoutAKeyboardDeviceEveryUseIsAnAssertion) {
    // Update still returns true, so a missing device shows up as a box and not in the result. Two
    // uses make two boxes.
    EXPECT_TRUE(Keyboard().Update(0.016f));
    EXPECT_FALSE(Keyboard().GetKeyPressed(kScanA));
    ASSERT_EQ(2u, boxes.Boxes().size());
    for (const auto& box : boxes.Boxes()) EXPECT_THAT(box.text, testing::HasSubstr("keyboard"));
}

// Full deflection right for one second at 60 frames: about 700 pixels; half deflection a quarter.
TEST_F(InputDrivers, TheLeftStickMovesTheCursorWithTheSquareOfItsDeflection) {
    // 700 * 1 * 1 gives 700 pixels in a second, and 700 * 0.5 * 0.5 gives 175.
    for (const float deflection : {1.0f, 0.5f}) {
        SetUp();
        auto* mouse = static_cast<xHid::eMouse*>(xHid::Add("dx_mouse"));
        auto* pad = AddPad();
        Mouse().Update(1.0f / 60);  // the first frame learns where the cursor is
        const float start = mouse->position.x;
        pad->leftStick = Vec2{deflection, 0.0f};
        for (int frame = 0; frame < 60; ++frame) Mouse().Update(1.0f / 60);
        const float moved = mouse->position.x - start;
        EXPECT_NEAR(700.0f * deflection * deflection, moved, 2.0f) << deflection;
        // The device keeps fractions and the GUI gets whole pixels. At half deflection a frame
        // moves about 2.9 pixels; cutting that to 2 in each frame would give 120 instead of 175.
        EXPECT_EQ(static_cast<int>(mouse->position.x), Mouse().position.x);
        EXPECT_EQ(static_cast<int>(start) + static_cast<int>(moved), xPlatform::CursorPos().x);
    }
}

TEST_F(InputDrivers, TheStickUpMovesTheCursorUpAndAMouseMovementWins) {
    auto* mouse = static_cast<xHid::eMouse*>(xHid::Add("dx_mouse"));
    auto* pad = AddPad();
    Mouse().Update(0.1f);
    pad->leftStick = Vec2{0.0f, 1.0f};
    Mouse().Update(0.1f);
    // Up is positive on the stick but screen y grows downwards: 0.1 s at 700 pixels a second takes
    // 70 off 384.
    EXPECT_EQ(384 - 70, Mouse().position.y);

    // The stick is still pushed up, yet the cursor ends exactly where the mouse went. The movement
    // is taken from the last position, 512, 314, and comes out as -412, -214.
    mouse->MoveTo(Vec2{100.0f, 100.0f});
    Mouse().Update(0.1f);
    EXPECT_EQ((GUI::Point{100, 100}), Mouse().position);
    EXPECT_EQ((GUI::Point{100 - 512, 100 - 314}), Mouse().GetMovement());
}

TEST_F(InputDrivers, WithoutAMouseDeviceTheCursorStartsAtTheScreensCentre) {
    Mouse().CenterCursor();
    EXPECT_THAT(xPlatform::WindowCalls(), testing::ElementsAre("SetCursorPos 512 384"));
    Mouse().Update(0.016f);
    EXPECT_EQ((GUI::Point{512, 384}), Mouse().position);
}

TEST_F(InputDrivers, ButtonsStepOnAndTheWheelTakesTheTurnsOfTheFrame) {
    // One update turns state 2 into 0 and 3 into 1. A button flagged as changed is skipped once,
    // so its queued 2 becomes the state only in the second update.
    Mouse().buttons[0].state = 2;
    Mouse().buttons[1].state = 3;
    Mouse().buttons[2].queuedState = 2;
    Mouse().buttons[2].changed = true;
    Mouse().wheelAccumulator = 120;
    Mouse().Update(0.016f);
    EXPECT_EQ(0, Mouse().buttons[0].state);
    EXPECT_EQ(1, Mouse().buttons[1].state);
    EXPECT_EQ(1, Mouse().buttons[2].state);  // changed this frame: left alone, flag cleared
    EXPECT_FALSE(Mouse().buttons[2].changed);
    // The sign is flipped and the accumulator used up: 120 gives -120 now and 0 in the next
    // update.
    EXPECT_FLOAT_EQ(-120.0f, Mouse().wheel);
    Mouse().Update(0.016f);
    EXPECT_EQ(2, Mouse().buttons[2].state);
    EXPECT_EQ(1, Mouse().buttons[2].queuedState);
    EXPECT_FLOAT_EQ(0.0f, Mouse().wheel);
}

TEST(GuiDrivers, TheCursorDriverDoesNothingAndTheInputDriverHandsOutItsDevices) {
    Game::GUICursor cursor;
    cursor.SetCursor("cursor_simple");
    EXPECT_EQ("", cursor.GetCursorName());
    EXPECT_TRUE(cursor.IsShown());
    EXPECT_EQ((GUI::Point{3, 4}), cursor.MapPoint({3, 4}));

    Game::GUI_ZOR_InputDriver driver(&Game::GUI_ZOR_Keyboard::Instance(), &Game::GUI_ZOR_Mouse::Instance());
    EXPECT_EQ(&Game::GUI_ZOR_Keyboard::Instance(), driver.keyboard);
    EXPECT_EQ(&Game::GUI_ZOR_Mouse::Instance(), driver.mouse);

    // A null table is accepted; Localize then reports false.
    Game::GUILocalizer noTable(nullptr);
    std::string text = "#uiQuicksave";
    EXPECT_FALSE(noTable.Localize(text));
}

}  // namespace
