// The strategy camera's scrolling on the test clock - held keys with their delay and acceleration,
// W against the arrows while the main window is not on top, the mouse at the window's edge, the
// ground dragged - and the WASD control's speed commands.
#include <gtest/gtest.h>

#include "CameraFixture.h"
#include "Game/CameraControl/CameraEvents.h"
#include "Game/CameraControl/WASDCameraControl.h"
#include "Game/CameraControl/ZQCameraControl.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/script/Console.h"
#include "engine/ui/Input.h"

namespace {

using CameraTest::CameraFixture;
using Game::ZQCameraControl;

// Drives the scrolling by hand, with stand-alone input devices and fixed time steps, so each speed
// can be worked out beforehand. Tests set key bytes or the mouse, call the control's scroll
// methods, and read its speed and the origin of the shared perspective camera. The speed commands
// are tested through the console instead, where the current control decides whether they are
// served.
constexpr int KEY_W = 0x11;
constexpr int KEY_UP = 0xC8;

// The devices are added after the base SetUp and cleared by its TearDown, so both pointers are
// good only during a test.
class CameraScrollingTest : public CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        keyboard = static_cast<xHid::eKeyboard*>(xHid::Add("dx_keyboard"));
        mouse = static_cast<xHid::eMouse*>(xHid::Add("dx_mouse"));
    }
    void TearDown() override {
        // Dragging is kept outside the single control, so a test that failed in the middle of a
        // drag would otherwise hand it to the next one.
        Game::ZQCameraStopDragForTests();
        CameraFixture::TearDown();
    }
    static Vec3 Origin() { return xRender::cameraPerspective.Origin(); }
    xHid::eKeyboard* keyboard = nullptr;
    xHid::eMouse* mouse = nullptr;
};

TEST_F(CameraScrollingTest, AHeldKeyWaitsASecondThenSpeedsUpToItsLimit) {
    ZQCameraControl camera;
    // The high bit of a key's byte means held, and 0 means released.
    keyboard->keys[KEY_UP] = 0x80;
    const Vec3 start = Origin();
    // Ten steps of 0.1 use up exactly the one second delay.
    for (int i = 0; i < 10; ++i) camera.KeyboardScroll(keyboard, 0.1f);
    EXPECT_EQ(camera.KeyboardSpeed(), 0.0f);
    EXPECT_EQ(Origin(), start) << "nothing moves during the delay";
    camera.KeyboardScroll(keyboard, 0.1f);
    camera.KeyboardScroll(keyboard, 0.1f);
    // Two steps past the delay: 0.2 seconds at 0.01 a second make 0.002.
    EXPECT_NEAR(camera.KeyboardSpeed(), 0.002f, 1e-6f) << "0.01 a second once the delay is over";
    // 200 more seconds would add 2.0, well over the limit of 1.5, so the speed must be cut off
    // there.
    for (int i = 0; i < 2000; ++i) camera.KeyboardScroll(keyboard, 0.1f);
    EXPECT_FLOAT_EQ(camera.KeyboardSpeed(), 1.5f);
    EXPECT_GT((Origin() - start).Length(), 0.0f);
    keyboard->keys[KEY_UP] = 0;
    camera.KeyboardScroll(keyboard, 0.1f);
    EXPECT_EQ(camera.KeyboardSpeed(), 0.0f) << "letting go stops at once";
}

TEST_F(CameraScrollingTest, UnderAMenuWDoesNothingWhileUpScrolls) {
    // The interface is not up here, so the in-game window is not on top: as under a menu.
    ZQCameraControl camera;
    keyboard->keys[KEY_W] = 0x80;
    const Vec3 start = Origin();
    // Three seconds, far longer than the delay, so a speed of 0 cannot be put down to waiting.
    for (int i = 0; i < 30; ++i) camera.KeyboardScroll(keyboard, 0.1f);
    EXPECT_EQ(camera.KeyboardSpeed(), 0.0f);
    EXPECT_EQ(Origin(), start);
    keyboard->keys[KEY_UP] = 0x80;
    // W is still held, and it must not keep the arrow from scrolling.
    for (int i = 0; i < 30; ++i) camera.KeyboardScroll(keyboard, 0.1f);
    EXPECT_GT(camera.KeyboardSpeed(), 0.0f);
    EXPECT_NE(Origin(), start);
}

TEST_F(CameraScrollingTest, TheMouse3PixelsOutsideEdgeScrolls6PixelsOutsideStops) {
    ZQCameraControl camera;
    mouse->MoveTo({-3.0f, 300.0f});
    // The direction asked for is left; the mouse's place decides whether it is taken up, so this
    // is called again after each move.
    camera.EdgeDirection(-1, 0);
    EXPECT_TRUE(camera.EdgeScrolling());
    for (int i = 0; i < 5; ++i) camera.EdgeScroll(true, 0.05f);
    EXPECT_GT(camera.EdgeSpeed(), 0.0f);
    EXPECT_LT(camera.PendingScrollX(), 0) << "scrolls to the left";
    mouse->MoveTo({-6.0f, 300.0f});
    // The same direction as before with the mouse further out: scrolling ends and the speed drops
    // to 0 without slowing down.
    camera.EdgeDirection(-1, 0);
    EXPECT_FALSE(camera.EdgeScrolling());
    EXPECT_EQ(camera.EdgeSpeed(), 0.0f);
}

TEST_F(CameraScrollingTest, ADragSendsItsStartThenItsEnd) {
    ZQCameraControl camera;
    CameraTest::EventRecorder events{Game::Camera::EV_DRAG_BEGIN, Game::Camera::EV_DRAG_END};
    mouse->MoveTo({512.0f, 384.0f});
    // The drag begins with both buttons held.
    mouse->state = xUi::MB_LEFT | xUi::MB_RIGHT;
    camera.MouseDrag(mouse);
    EXPECT_TRUE(Game::ZQCameraDragging());
    // Read after the drag has begun, so the difference below is the work of the second call alone.
    const Vec3 start = Origin();
    mouse->MoveTo({600.0f, 384.0f});
    camera.MouseDrag(mouse);
    EXPECT_LT(Origin().x - start.x, 0.0f) << "the ground follows the mouse: the camera goes the other way";
    mouse->state = 0;
    camera.MouseDrag(mouse);
    EXPECT_FALSE(Game::ZQCameraDragging());
    // Three calls but two events: moving while dragging sends neither.
    EXPECT_EQ(events.received, (std::vector<int>{Game::Camera::EV_DRAG_BEGIN, Game::Camera::EV_DRAG_END}));
}

TEST_F(CameraScrollingTest, TheSpeedCommandsServeOnlyTheWASDControl) {
    ZQCameraControl strategy;
    xSceneControl::current_cc = &strategy;
    xDebug::eCapture reports;
    // With another kind of control current, each command leaves one warning and changes no speed.
    xConsole::ExecString("zqSetCameraSpeed 20");
    xConsole::ExecString("zqGetCameraSpeed");
    ASSERT_EQ(reports.Warnings().size(), 2u);
    EXPECT_EQ(reports.Warnings()[0].text, "Can't set ZQ camera speed. Current camera is not ZQ camera");
    EXPECT_EQ(reports.Warnings()[1].text, "Can't get ZQ camera speed. Current camera is not ZQ camera");

    // Two controls with only one of them current, to show that the speed is shared and not kept by
    // each.
    Game::WASDCameraControl current;
    Game::WASDCameraControl other;
    xSceneControl::current_cc = &current;
    xConsole::eCapture console;
    EXPECT_TRUE(xConsole::ExecString("zqSetCameraSpeed 20"));
    EXPECT_FLOAT_EQ(current.Speed(), 20.0f);
    EXPECT_FLOAT_EQ(other.Speed(), 20.0f) << "every WASD control takes the speed";
    EXPECT_TRUE(xConsole::ExecString("zqGetCameraSpeed"));
    EXPECT_EQ(console.Lines().back(), "ZQ camera speed : 20.0");
    // A word that is no number makes the command fail, and the speed set before stays.
    EXPECT_FALSE(xConsole::ExecString("zqSetCameraSpeed fast"));
    EXPECT_FLOAT_EQ(current.Speed(), 20.0f);
}

}  // namespace
