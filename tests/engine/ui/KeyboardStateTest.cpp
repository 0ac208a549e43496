// The injected keyboard writes the system's keyboard state, so the layout's translation of a key
// sees the shift held and the caps lock toggled on the device.
#include <gtest/gtest.h>

#include "engine/platform/KeyboardLayout.h"
#include "engine/ui/Hid.h"

namespace {

std::string TypedNow(int scan) {
    xPlatform::eKeyboardState state{};
    if (!xPlatform::GetKeyboardState(state.data())) return {};
    uint16_t out[2] = {};
    const unsigned vk = xPlatform::MapVirtualKeyA(static_cast<unsigned>(scan), xPlatform::MAPVK_VSC_TO_VK);
    return xPlatform::ToAscii(vk, static_cast<unsigned>(scan), state.data(), out, 0) == 1 ? std::string(1, char(out[0])) : "";
}

TEST(KeyboardState, TheDeviceDrivesShiftAndCapsLock) {
    xHid::Clear();
    auto* keyboard = static_cast<xHid::eKeyboard*>(xHid::Add("dx_keyboard"));
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(TypedNow(30), "a");
    keyboard->Press(xHid::eKeyboard::SCAN_LSHIFT);
    EXPECT_EQ(TypedNow(30), "A");
    EXPECT_EQ(TypedNow(2), "!");
    keyboard->Release(xHid::eKeyboard::SCAN_LSHIFT);
    keyboard->Press(0x3A);  // caps lock
    keyboard->Release(0x3A);
    EXPECT_EQ(TypedNow(30), "A");
    keyboard->Press(xHid::eKeyboard::SCAN_RSHIFT);
    EXPECT_EQ(TypedNow(30), "a");
    xHid::Reset();
    EXPECT_EQ(TypedNow(30), "A") << "the toggle outlives a reset of the devices";
    xHid::Clear();
    EXPECT_EQ(TypedNow(30), "a");
}

}  // namespace
