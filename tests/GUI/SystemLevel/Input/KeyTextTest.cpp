/*
 * Checks the text and virtual keys that scan codes turn into under different states of Shift and
 * Caps Lock. The tests set up the keyboard through the platform's key functions and then ask the
 * GUI functions, which read that state by themselves.
 */
#include "GUI/SystemLevel/Input/KeyText.h"

#include <gtest/gtest.h>

#include <string>

#include "GUI/SystemLevel/Input/InputEvent.h"
#include "engine/platform/KeyboardLayout.h"

namespace {

// The keyboard state is reached through free functions and outlives a test, so it is reset on both
// sides of each one.
class KeyTexts : public testing::Test {
protected:
    void SetUp() override { xPlatform::ResetKeyboardState(true); }
    void TearDown() override { xPlatform::ResetKeyboardState(true); }
    // A press followed by a release flips the lock and leaves the key itself up.
    static void ToggleCapsLock() {
        xPlatform::SetKeyDown(xPlatform::VK_CAPITAL, true);
        xPlatform::SetKeyDown(xPlatform::VK_CAPITAL, false);
    }
};

TEST_F(KeyTexts, LettersFollowShiftAndCapsLockTogether) {
    struct Case {
        bool shift;
        bool capsLock;
        const char* text;
    } cases[] = {{false, false, "a"}, {true, false, "A"}, {false, true, "A"}, {true, true, "a"}};
    for (const Case& c : cases) {
        // Without this reset the Caps Lock of the third row would still be on in the fourth, whose
        // toggle would then switch it off and give "A" instead of "a".
        xPlatform::ResetKeyboardState(true);
        if (c.capsLock) ToggleCapsLock();
        if (c.shift) xPlatform::SetKeyDown(xPlatform::VK_LSHIFT, true);
        EXPECT_EQ(c.text, GUI::ScanCodeToText(30)) << c.shift << c.capsLock;
    }
    // Caps Lock changes letters only.
    xPlatform::SetKeyDown(xPlatform::VK_LSHIFT, false);
    EXPECT_EQ("4", GUI::KeyTextNow(5));
}

TEST_F(KeyTexts, TheNumericPadWithoutATranslationGivesDigitsAndSigns) {
    struct Case {
        int scanCode;
        const char* text;
    } cases[] = {{71, "7"}, {72, "8"}, {73, "9"},  {75, "4"},  {76, "5"},  {77, "6"}, {79, "1"},
                 {80, "2"}, {81, "3"}, {82, "0"}, {179, "."}, {181, "/"}, {59, ""},  {250, ""}};
    for (const Case& c : cases) EXPECT_EQ(c.text, GUI::KeyTextNow(c.scanCode)) << c.scanCode;
    EXPECT_EQ("", GUI::KeyText(30, nullptr));
    // The character of an event follows its own flags; the pad's digits whatever they are.
    EXPECT_EQ('0', (GUI::InputEvent{82, GUI::InputEvent::PRESS, 0, 0, 0, GUI::InputEvent::KEYBOARD}.ToCharacter()));
}

TEST_F(KeyTexts, ApplyCapsLockChangesCaseOnlyWhileCapsLockIsOn) {
    std::string text = "aB1";
    GUI::ApplyCapsLock(text, false);
    EXPECT_EQ("aB1", text);
    ToggleCapsLock();
    GUI::ApplyCapsLock(text, false);
    EXPECT_EQ("AB1", text);
    // While Caps Lock is on, false as the second argument gives upper case and true gives lower
    // case; the digit stays as it is.
    GUI::ApplyCapsLock(text, true);
    EXPECT_EQ("ab1", text);
    EXPECT_EQ(static_cast<unsigned>('A'), GUI::ScanCodeToVirtualKey(30));
    EXPECT_EQ(0u, GUI::ScanCodeToVirtualKey(-1));
}

}  // namespace
