// The library's queries of the input back end's keyboard and mouse.
#include <gtest/gtest.h>

#include "GUI/SystemLevel/Interfaces/InputDriverInterface.h"
#include "GUI/SystemLevel/Interfaces/KeyboardInterface.h"
#include "GUI/SystemLevel/Interfaces/MouseInterface.h"

namespace {

// Sets the public state fields of a minimal keyboard and mouse by hand and checks what the query
// methods make of them. Nothing polls a device: the updates do nothing, so a state stays as
// written until a call changes it. Blocking and resetting go through a driver that holds pointers
// to both devices, which shows that one call reaches the two of them.
class Keyboard : public GUI::KeyboardInterface {
public:
    bool Update(float) override { return true; }
    bool GetKeyPressed(int) override { return false; }
};

class Mouse : public GUI::MouseInterface {
public:
    bool Update(float) override { return true; }
};

TEST(InputQueries, KeyAndButtonStatesAnswerPerFrameAndNotAtAllWhileBlocked) {
    Keyboard keyboard;
    Mouse mouse;
    struct Case {
        int state;
        bool downNow, down, upNow, up;
    };
    // Each state answers exactly one of the four queries: 0 is down and 1 is up when the flag is
    // false, 2 is down and 3 is up when it is true. A key in state 2 is thus not down for a query
    // with false.
    const Case cases[] = {
        {0, false, true, false, false},
        {1, false, false, false, true},
        {2, true, false, false, false},
        {3, false, false, true, false},
    };
    for (const Case& c : cases) {
        keyboard.keyStates[30] = c.state;
        mouse.buttons[1].state = c.state;
        EXPECT_EQ(c.downNow, keyboard.IsKeyDown(30, true)) << c.state;
        EXPECT_EQ(c.down, keyboard.IsKeyDown(30, false)) << c.state;
        EXPECT_EQ(c.upNow, keyboard.IsKeyUp(30, true)) << c.state;
        EXPECT_EQ(c.up, keyboard.IsKeyUp(30, false)) << c.state;
        EXPECT_EQ(c.downNow, mouse.IsButtonDown(1, true)) << c.state;
        EXPECT_EQ(c.down, mouse.IsButtonDown(1, false)) << c.state;
        EXPECT_EQ(c.upNow, mouse.IsButtonUp(1, true)) << c.state;
        EXPECT_EQ(c.up, mouse.IsButtonUp(1, false)) << c.state;
    }
    EXPECT_FALSE(keyboard.IsKeyDown(300, false));
    EXPECT_FALSE(mouse.IsButtonDown(3, false));

    // State 0 would answer true to the queries below, so their false comes from the block.
    keyboard.keyStates[30] = 0;
    mouse.buttons[1].state = 0;
    mouse.buttons[1].doubleClick = true;
    GUI::InputDriverInterface driver(&keyboard, &mouse);
    driver.SetBlocked(true);
    EXPECT_FALSE(keyboard.IsKeyDown(30, false));
    EXPECT_FALSE(mouse.IsButtonDown(1, false));
    EXPECT_FALSE(mouse.IsDoubleClicked(1));
    driver.SetBlocked(false);
    // Blocking hides the double click without erasing it, so it is there again afterwards.
    EXPECT_TRUE(mouse.IsDoubleClicked(1));
    mouse.BlockButton(1, true);
    EXPECT_FALSE(mouse.IsButtonDown(1, false));

    // Set to a real key first, so the -1 below can come from nothing but the reset.
    keyboard.keyPressed = 30;
    driver.ResetAll();
    EXPECT_TRUE(keyboard.IsKeyUp(30, false));
    EXPECT_EQ(-1, keyboard.GetLastPressedKey());
    EXPECT_EQ(1, mouse.buttons[1].state);
}

TEST(InputQueries, TheMouseWheelScaleAndLock) {
    Mouse mouse;
    mouse.wheel = 2.0f;
    mouse.wheelBlocked = true;
    EXPECT_EQ(0.0f, mouse.GetWheel());
    mouse.buttons[0].blocked = true;
    // Lifting the block of the whole mouse also clears the separate blocks of the wheel and of
    // button 0, while the wheel value of 2 is kept.
    mouse.SetBlocked(true);
    mouse.SetBlocked(false);
    EXPECT_EQ(2.0f, mouse.GetWheel());
    EXPECT_FALSE(mouse.buttons[0].blocked);

    // The scale is held between 0.01 and 2, so 5 becomes 2 and 0 becomes 0.01.
    mouse.SetScale(5.0f);
    EXPECT_EQ(2.0f, mouse.GetScale());
    mouse.SetScale(0.0f);
    EXPECT_EQ(0.01f, mouse.GetScale());

    mouse.SetPosition(GUI::Point{10, 20});
    mouse.Lock(true);
    mouse.SetPosition(GUI::Point{30, 40});
    // Locking again while locked does not take the newer position: the cursor stays at 10, 20. The
    // position set meanwhile is remembered and shows once the lock is released.
    mouse.Lock(true);
    EXPECT_EQ((GUI::Point{10, 20}), mouse.GetCursorPosition());
    mouse.Lock(false);
    EXPECT_EQ((GUI::Point{30, 40}), mouse.GetCursorPosition());
}

}  // namespace
