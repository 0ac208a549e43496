/*
 * Checks two ways from a key to a character, and the record kept of window calls. KeyText goes
 * from a scan code and three modifier flags straight to text. The system path first turns the scan
 * code into a virtual key with MapVirtualKeyA, then ToAscii reads shift and caps lock from an
 * array of state bytes. The held key state and the list of window calls outlast a single call, so
 * the tests that use them reset them first.
 */
#include "engine/platform/KeyboardLayout.h"
#include "engine/platform/WindowCalls.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(KeyboardLayout, KeysTypeTheirCharactersWithTheModifiers) {
    struct Case {
        int scanCode;
        bool shift, control, alt;
        const char* text;
    };
    // Control turns a letter into its control character, with or without shift: scan code 30 (A)
    // gives 0x01, 44 (Z) gives 0x1A. Control with alt types nothing, while alt alone leaves the
    // letter. Codes outside the keyboard's range, such as -1 and 300, must answer with empty text.
    const Case cases[] = {
        {16, false, false, false, "q"}, {16, true, false, false, "Q"},  {2, false, false, false, "1"},
        {2, true, false, false, "!"},   {40, true, false, false, "\""}, {57, false, false, false, " "},
        {28, false, false, false, "\r"}, {15, false, false, false, "\t"}, {1, false, false, false, "\x1b"},
        {30, false, true, false, "\x01"}, {44, true, true, false, "\x1a"}, {30, false, true, true, ""},
        {30, false, false, true, "a"},  {2, false, true, false, ""},    {74, false, false, false, "-"},
        {59, false, false, false, ""},  {42, false, false, false, ""},  {-1, false, false, false, ""},
        {300, false, false, false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, xPlatform::KeyText(c.scanCode, c.shift, c.control, c.alt))
            << c.scanCode << " shift " << c.shift << " control " << c.control << " alt " << c.alt;
}

}  // namespace

// The system's translation over the keyboard state: scan code to virtual key, then characters
// under shift, control and caps lock as the state bytes hold them.
namespace {

struct eStateCase {
    int scan;
    bool shift;
    bool caps;
    const char* text;
};

TEST(SystemKeyboardTranslation, ShiftAndCapsLockTable) {
    const eStateCase cases[] = {
        {30, false, false, "a"}, {30, true, false, "A"}, {30, false, true, "A"}, {30, true, true, "a"},
        {2, true, false, "!"},   {2, false, true, "1"},  {2, true, true, "!"},   {57, false, true, " "},
        {59, false, false, ""},  // F1 types nothing
    };
    for (const eStateCase& c : cases) {
        xPlatform::eKeyboardState state{};
        // The high bit of a state byte means the key is down, the low bit that its toggle is on.
        // Caps lock gets the low bit alone: the lock is on though the key is up.
        if (c.shift) state[xPlatform::VK_LSHIFT] = 0x81;
        if (c.caps) state[xPlatform::VK_CAPITAL] = 0x01;
        const unsigned vk = xPlatform::MapVirtualKeyA(static_cast<unsigned>(c.scan), xPlatform::MAPVK_VSC_TO_VK);
        uint16_t out[2] = {0, 0};
        const int n = xPlatform::ToAscii(vk, static_cast<unsigned>(c.scan), state.data(), out, 0);
        // ToAscii answers the number of characters written, so out is read only when that is not
        // 0; F1 compares as an empty string.
        EXPECT_EQ(n ? std::string(1, static_cast<char>(out[0])) : std::string(), c.text) << c.scan << " " << c.shift << c.caps;
    }
    // Type 1 maps a scan code to a virtual key and type 0 maps back, so 30 and 'A' lead to each
    // other. A scan code without a key gives 0.
    EXPECT_EQ(xPlatform::MapVirtualKeyA(30, 1), unsigned('A'));
    EXPECT_EQ(xPlatform::MapVirtualKeyA(0x2A, 1), unsigned(xPlatform::VK_SHIFT));
    EXPECT_EQ(xPlatform::MapVirtualKeyA('A', 0), 30u);
    EXPECT_EQ(xPlatform::MapVirtualKeyA(200, 1), 0u);
    uint16_t out[2] = {};
    EXPECT_EQ(xPlatform::ToAscii(0, 0, nullptr, out, 0), 0);
}

TEST(SystemKeyboardTranslation, CapsLockTogglesOnEachPressAndTheStateIsRead) {
    xPlatform::ResetKeyboardState(true);
    EXPECT_EQ(xPlatform::GetKeyState(xPlatform::VK_CAPITAL) & 1, 0);
    xPlatform::SetKeyDown(xPlatform::VK_CAPITAL, true);
    xPlatform::SetKeyDown(xPlatform::VK_CAPITAL, true);  // held: no second toggle
    // A key that is down makes the 16-bit state negative through its high bit; after the release
    // only the toggle bit is left, hence exactly 1.
    EXPECT_LT(xPlatform::GetKeyState(xPlatform::VK_CAPITAL), 0);
    xPlatform::SetKeyDown(xPlatform::VK_CAPITAL, false);
    EXPECT_EQ(xPlatform::GetKeyState(xPlatform::VK_CAPITAL), 1);
    xPlatform::eKeyboardState state{};
    ASSERT_TRUE(xPlatform::GetKeyboardState(state.data()));
    uint16_t out[2] = {};
    ASSERT_EQ(xPlatform::ToAscii('A', 30, state.data(), out, 0), 1);
    EXPECT_EQ(out[0], 'A');
    xPlatform::ResetKeyboardState();
    EXPECT_EQ(xPlatform::GetKeyState(xPlatform::VK_CAPITAL), 1) << "a reset keeps the toggles";
    // Passing true clears the toggles too, so caps lock does not stay on for later tests.
    xPlatform::ResetKeyboardState(true);
    EXPECT_FALSE(xPlatform::GetKeyboardState(nullptr));
}

TEST(WindowCalls, CursorAndWebPageAreRecordedNeverRun) {
    xPlatform::ResetWindowCalls();
    xPlatform::ePoint p{10, 20};
    ASSERT_TRUE(xPlatform::ClientToScreen(nullptr, &p));
    xPlatform::SetCursorPos(static_cast<int>(p.x), static_cast<int>(p.y));
    // ShellExecuteA reports success with a value above 32. The whole text has to appear in the
    // record as one unchanged argument.
    EXPECT_GT(xPlatform::ShellExecuteA(nullptr, nullptr, "https://example.org/account; rm -rf ~", nullptr, nullptr, 1), 32);
    EXPECT_EQ(xPlatform::WindowCalls(),
              (std::vector<std::string>{"SetCursorPos 10 20", "ShellExecuteA https://example.org/account; rm -rf ~ 1"}));
    EXPECT_FALSE(xPlatform::PumpOneMessage());
    int pumped = 0;
    xPlatform::SetMessagePump([&] { return ++pumped < 2; });
    EXPECT_TRUE(xPlatform::PumpOneMessage());
    xPlatform::ResetWindowCalls();
    EXPECT_FALSE(xPlatform::PumpOneMessage());
}

}  // namespace
