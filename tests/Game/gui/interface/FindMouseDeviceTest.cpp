// The mouse among the input devices: the first one added, past other kinds; none without one.
#include "Game/gui/interface/FindMouseDevice.h"

#include <gtest/gtest.h>

#include "engine/ui/Hid.h"

namespace {

TEST(FindMouseDeviceTest, TheFirstMouseAddedPastOtherKinds) {
    xHid::Clear();
    xHid::Add("dx_keyboard");
    EXPECT_EQ(Game::Ui::FindMouseDevice(), nullptr);
    xHid::Add("gamepad");
    xHid::eDevice* first = xHid::Add("dx_mouse");
    xHid::Add("dx_mouse");
    EXPECT_EQ(Game::Ui::FindMouseDevice(), first);
    xHid::Clear();
}

}  // namespace
