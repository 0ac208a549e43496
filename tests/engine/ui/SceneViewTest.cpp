// The scene view: made once inside a page, reached by its "shutter/on" parameter, taking the mouse
// capture while a button is held on it, gone with its page.
#include "engine/ui/SceneView.h"

#include <gtest/gtest.h>

#include "engine/dda/Service.h"
#include "engine/dda/Value.h"
#include "engine/ui/Desktop.h"
#include "engine/ui/Hid.h"
#include "engine/ui/Input.h"
#include "engine/ui/Page.h"

namespace {

class ViewPage : public xUi::ePage {};

xUi::eDialog* ShowPage() {
    static xUi::eDialogInfo info("view_test_page", [] { return static_cast<xUi::eDialog*>(new ViewPage); });
    static const bool registered = (xUi::RegisterDialog(info), true);
    (void)registered;
    return xUi::xPage::Show("view_test_page", false);
}

TEST(SceneView, MadeOnceInsideThePageWithItsShutter) {
    xUi::Init();
    EXPECT_EQ(xSceneControl::View(), nullptr);
    EXPECT_EQ(xSceneControl::ViewCreate(nullptr), nullptr);
    xUi::eDialog* page = ShowPage();
    ASSERT_NE(page, nullptr);
    xSceneControl::eSceneView* view = xSceneControl::ViewCreate(page);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(xSceneControl::View(), view);
    EXPECT_EQ(xSceneControl::ViewCreate(page), view) << "one view";
    EXPECT_EQ(page->GetDialog("scene_view"), view);
    EXPECT_EQ(view->Width(), page->Width());

    EXPECT_TRUE(xDda::xService::Set(xDda::xService::eProperty(*view, "shutter/on"), xDda::eValue::Of(true)));
    EXPECT_TRUE(view->Shutter());
    EXPECT_FALSE(xDda::xService::Set(xDda::xService::eProperty(*view, "shutter/off"), xDda::eValue::Of(true)));

    // A press on the view captures the mouse until the buttons are up.
    xHid::Clear();
    auto* mouse = static_cast<xHid::eMouse*>(xHid::Add("dx_mouse"));
    xUi::SetMouseFocus(view);
    mouse->Press(256);
    xHid::Update();
    EXPECT_EQ(xUi::GetCapture(), view);
    mouse->Release(256);
    xHid::Update();
    EXPECT_EQ(xUi::GetCapture(), nullptr);
    xUi::SetKeyboardFocus(view);
    EXPECT_EQ(xUi::KeyboardFocus(), view);

    EXPECT_TRUE(xUi::xPage::Close("view_test_page"));
    EXPECT_EQ(xSceneControl::View(), nullptr);
    xHid::Clear();
    xUi::Done();
}

}  // namespace
