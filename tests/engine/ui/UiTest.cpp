// The widget records: the desktop with its console dialog, pages by registered class, the input
// device list, the ground point under the screen centre.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/DebugCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CameraControl.h"
#include "engine/ui/Cursor.h"
#include "engine/ui/Desktop.h"
#include "engine/ui/Hid.h"
#include "engine/ui/Page.h"

namespace {

// Takes the widget layer from Init to Done and checks the records around it: named dialogs on the
// desktop, the one page that shows, the cursor's mode and lock, the device list, and the camera
// control's view of the ground. Pages are made from registered classes; one page class serves
// under two names, so showing one can be seen to hide the other. This state is global and the
// tests have no fixture, so they clean up for themselves.
class MainPage : public xUi::ePage {};

TEST(UiTest, ConsoleDialogAndPages) {
    EXPECT_EQ(xUi::GetDesktop(), nullptr);
    xUi::Init();
    xUi::eDialog* console = xUi::GetDesktop()->GetDialog(xUi::CONSOLE_DIALOG);
    ASSERT_NE(console, nullptr);
    EXPECT_FALSE(console->Enable());
    // Enable reads the state without an argument and sets it with one. The change shows through a
    // second look-up because both give the same dialog.
    console->Enable(true);
    EXPECT_TRUE(xUi::GetDesktop()->GetDialog("console")->Enable());

    static xUi::eDialogInfo mainPage("main_page", [] { return static_cast<xUi::eDialog*>(new MainPage); });
    static xUi::eDialogInfo editorPage("pg_editor_main", [] { return static_cast<xUi::eDialog*>(new MainPage); });
    xUi::RegisterDialog(mainPage);
    xUi::RegisterDialog(editorPage);
    xUi::eDialog* main = xUi::xPage::Show("main_page", false);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->Visible());
    // Get hands back the page already made, not a new one.
    EXPECT_EQ(xUi::xPage::Get("main_page", false), main);
    xUi::eDialog* editor = xUi::xPage::Show("pg_editor_main", false);
    EXPECT_FALSE(main->Visible()) << "one page shows at a time";
    EXPECT_EQ(xUi::xPage::Current(), editor);
    // Closing the current page leaves none current: the page it had hidden does not come back.
    // Closing it again returns false.
    EXPECT_TRUE(xUi::xPage::Close("pg_editor_main"));
    EXPECT_EQ(xUi::xPage::Current(), nullptr);
    EXPECT_FALSE(xUi::xPage::Close("pg_editor_main"));

    xDebug::eCapture capture;
    EXPECT_EQ(xUi::xPage::Show("zq_no_page", false), nullptr);
    // Counted before the console case, so the one report belongs to the unknown name.
    EXPECT_EQ(capture.Reports().size(), 1u);
    EXPECT_EQ(xUi::xPage::Show("console", false), nullptr) << "a dialog that is not a page";

    xUi::Update();
    EXPECT_EQ(xUi::Updates(), 1);
    xUi::Done();
    EXPECT_EQ(xUi::GetDesktop(), nullptr);
    EXPECT_EQ(xUi::xPage::Current(), nullptr);
}

TEST(UiTest, CursorRecord) {
    xUi::xCursor::Show(2);
    // Locking leaves the mode at 2. The lock is kept as text, empty when there is none.
    xUi::xCursor::Lock(xUi::xCursor::HOLD);
    EXPECT_EQ(xUi::xCursor::Mode(), 2);
    EXPECT_EQ(xUi::xCursor::Locked(), "hold");
    xUi::xCursor::Unlock();
    EXPECT_EQ(xUi::xCursor::Locked(), "");
    xUi::xCursor::Reset();
}

TEST(HidTest, DevicesByEngineNameFoundFromTheLast) {
    xHid::Clear();
    xHid::eDevice* mouse = xHid::Add("dx_mouse");
    xHid::Add("dx_keyboard");
    xHid::eDevice* pad = xHid::Add("gamepad");
    xHid::eDevice* second = xHid::Add("dx_mouse");
    xDebug::eCapture capture;
    EXPECT_EQ(xHid::Add("joystick"), nullptr);
    EXPECT_EQ(capture.Reports().size(), 1u);
    // The unknown name added no device: two mice, a keyboard and a pad make 4.
    ASSERT_EQ(xHid::Devices().size(), 4u);
    // Both mice are listed; the search runs from the end, so the later one wins.
    EXPECT_EQ(xHid::Find(xHid::eKind::Mouse), second);
    EXPECT_NE(mouse, second);
    EXPECT_EQ(xHid::Find(xHid::eKind::Gamepad), pad);
    auto* keyboard = static_cast<xHid::eKeyboard*>(xHid::Find(xHid::eKind::Keyboard));
    keyboard->keys[0x2A] = 0x81;
    // Reset zeroes the key state but keeps the device, while Clear leaves none to be found.
    xHid::Reset();
    EXPECT_EQ(keyboard->keys[0x2A], 0);
    xHid::Clear();
    EXPECT_EQ(xHid::Find(xHid::eKind::Mouse), nullptr);
}

TEST(CameraControlTest, ScreenCentreLooksAtTheTargetOnTheFlatLand) {
    xRender::screen.Reset();
    xRender::eCamera saved = xRender::cameraPerspective;
    xRender::cameraPerspective.SetView(Vec3{10.0f, -10.0f, 20.0f}, Vec3{10.0f, 5.0f, 0.0f});
    // The screen's centre lies on the view axis, so its ray has to meet the ground at the target,
    // (10, 5, 0).
    const Vec3 centre = xSceneControl::ScreenToWorld(Vec2{512.0f, 384.0f});
    EXPECT_NEAR(centre.x, 10.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 5.0f, 1e-3f);
    EXPECT_EQ(centre.z, 0.0f);
    // Lower on the screen is nearer the camera; the top corner of a flat view can miss the ground.
    const Vec3 low = xSceneControl::ScreenToWorld(Vec2{512.0f, 700.0f});
    EXPECT_LT(low.y, centre.y);
    xRender::cameraPerspective.SetView(Vec3{0.0f, 0.0f, 1.0f}, Vec3{0.0f, 100.0f, 1.0f});
    Vec3 world;
    // The view is level, 1 above the ground: a ray through the top of the screen rises and never
    // lands, one through the bottom comes down to it.
    EXPECT_FALSE(xSceneControl::ScreenToWorld(Vec2{512.0f, 0.0f}, world));
    EXPECT_TRUE(xSceneControl::ScreenToWorld(Vec2{512.0f, 767.0f}, world));
    xRender::cameraPerspective = saved;

    {
        // Lives only in this block: its end must null both global pointers, which would otherwise
        // dangle.
        xSceneControl::eCameraControl control;
        xSceneControl::current_cc = &control;
        xSceneControl::default_cc = &control;
    }
    EXPECT_EQ(xSceneControl::current_cc, nullptr);
    EXPECT_EQ(xSceneControl::default_cc, nullptr);
}

}  // namespace
