/*
 * Drives a button through its window and by direct calls, and checks what it draws, which sounds
 * it plays, which clicks it reports and how focus, pointer and checked state change its look. The
 * Buttons fixture records both outputs: the renderer keeps the draws and RecordingSounds the names
 * of the sounds. Property changes are pending until the root's update, so the tests set
 * properties, update, send input and then read the result. Pointer and focus stay with the window
 * between clicks, and several tests clear them by hand to start again from a known state.
 */
#include "GUI/StdControls/Button.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GUI/StdControls/ButtonWithText.h"
#include "GUI/StdControls/ControlFixture.h"
#include "GUI/StdControls/Label.h"
#include "GUI/SystemLevel/Input/HotKey.h"
#include "GUI/SystemLevel/Interfaces/SoundManagerInterface.h"
#include "GUI/SystemLevel/Interfaces/System.h"
#include "GUI/SystemLevel/Messages/InterfaceMessage.h"
#include "GUI/SystemLevel/ResourceSystem/GUITexture.h"
#include "GUI/SystemLevel/ResourceSystem/GUITexturesManager.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "GUI/SystemLevel/WindowTestSupport.h"
#include "support/RecordingSounds.h"

namespace {

using GUI::Button;
using GuiTest::KeyEvent;
using GuiTest::MouseEvent;
using testing::ElementsAre;
using testing::IsEmpty;

using TestSupport::RecordingSounds;

// A window (400 x 300) with a button "button" at (10, 10), 100 x 30, that wants the
// focus; the look textures are pictures of the button's size.
class Buttons : public GuiTest::WindowControlTest {
protected:
    // The order matters: the base makes the root the button hangs in, and MakeWindow comes last
    // because the window takes its tab order from the controls present at that moment.
    void SetUp() override {
        WindowControlTest::SetUp();
        GUI::System::RegisterSoundManager("test_sounds", &sounds);
        GUI::System::SelectSoundManager("test_sounds");
        for (const char* texture : {"normal", "disabled", "highlight", "down", "sign", "icon"})
            render.AddTexture(texture, 100, 30);
        button = MakeButton("Button", "button");
        MakeWindow();
    }

    // The cast is unchecked, so className has to name a class whose objects really are a T, as
    // "ButtonWithText" does for GUI::ButtonWithText. Every button starts at the same place, so a
    // second one must be moved aside.
    template <class T = Button>
    T* MakeButton(const char* className, const char* name) {
        auto* made = static_cast<T*>(GuiTest::MakeVisual(name, 10, 10, 100, 30, root.get(), className));
        made->SetPropertyValue("wants_focus", true);
        made->SetPropertyValue("can_drag", false);
        made->SetPropertyValue("adjust_bounds", false);
        return made;
    }
    // Sets pairs of property and texture name, then updates the root once so that all of them
    // apply together.
    void Textures(const std::vector<std::pair<const char*, const char*>>& names) {
        for (const auto& [property, texture] : names) button->SetPropertyValue(property, texture);
        root->Update(0.0f);
    }
    // The pictures the button drew, in order.
    std::vector<std::string> Draw() {
        // Older draws are dropped first, so the answer holds this one drawing of the button and
        // nothing from the window or an earlier call.
        render.Clear();
        button->Draw(0.0f);
        std::vector<std::string> names;
        for (const TestSupport::RecordedDraw& draw : render.Batches()) names.push_back(draw.texture);
        return names;
    }
    // The move comes before the press so that the pointer enters the button first, which is what
    // plays the entering sound. The default point (20, 20) lies inside the button, which spans 10
    // to 110 across and 10 to 40 down.
    void Click(int x = 20, int y = 20) {
        Mouse(GUI::InputEvent::MOVE, x, y);
        Mouse(GUI::InputEvent::PRESS, x, y);
        Mouse(GUI::InputEvent::RELEASE, x, y);
    }

    RecordingSounds sounds;
    Button* button = nullptr;
};

TEST_F(Buttons, EachLookDrawsItsTextureOrFallsBackToHighlightThenNormalButNeverWhenDisabled) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> textures;
        bool hover, pressed, active;
        Button::State state;
        std::vector<std::string> drawn;
    };
    const std::vector<Case> cases = {
        {{{"texture", "normal"}}, false, false, true, Button::STATE_NORMAL, {"normal"}},
        {{{"texture", "normal"}}, true, false, true, Button::STATE_HIGHLIGHT, {"normal"}},
        {{{"texture", "normal"}}, true, true, true, Button::STATE_DOWN, {"normal"}},
        {{{"texture", "normal"}}, false, false, false, Button::STATE_DISABLED, {}},
        {{{"texture", "normal"}, {"highlight_texture", "highlight"}}, true, true, true, Button::STATE_DOWN, {"highlight"}},
        {{{"texture", "normal"}, {"down_texture", "down"}}, true, true, true, Button::STATE_DOWN, {"down"}},
        {{{"texture", "normal"}, {"disabled_texture", "disabled"}}, false, false, false, Button::STATE_DISABLED,
         {"disabled"}},
        // The icon goes under the look, stretched to the button.
        {{{"texture", "normal"}, {"icon_texture", "icon"}}, false, false, true, Button::STATE_NORMAL, {"icon", "normal"}},
        {{{"icon_texture", "icon"}}, false, false, false, Button::STATE_DISABLED, {"icon"}},
    };
    // The same button serves all rows, so every texture is emptied first; otherwise the "down" of
    // one row would still be drawn in a later row that expects the fallback.
    for (const Case& c : cases) {
        for (const char* property : {"texture", "highlight_texture", "down_texture", "disabled_texture", "icon_texture"})
            button->SetPropertyValue(property, "");
        // Set before Textures, whose update then applies the active flag together with the
        // textures.
        button->SetPropertyValue("active", c.active);
        Textures(c.textures);
        // Hover and press are given to the button directly, so a row depends on its own flags and
        // not on the window's pointer or focus.
        if (c.hover) button->OnMouseEnter(MouseEvent(GUI::InputEvent::MOVE, 20, 20));
        if (c.pressed) button->OnMouseDown(MouseEvent(GUI::InputEvent::PRESS, 20, 20));
        EXPECT_EQ(c.drawn, Draw()) << "state " << c.state;
        EXPECT_EQ(c.state, button->GetState());
        // Hover and press must not carry over: the later row with only an icon and "normal"
        // expects STATE_NORMAL although an earlier row pressed the button.
        button->Reset();
    }
}

TEST_F(Buttons, AnInactiveButtonPlaysNoSoundAndGetsNoClick) {
    std::vector<std::string> clicks;
    // The action writes its own name into this local vector at each run, so the tests use
    // different action names and none reaches the log of another.
    GuiTest::RegisterRecordingAction("ButtonInactiveClick", &clicks);
    button->SetEventAction(GUI::MT_MOUSELCLICK, "ButtonInactiveClick", false);
    // With the check box mode on, a click that got through would show twice: in the log and as a
    // changed check.
    button->SetPropertyValue("checkbox_mode", true);
    button->SetPropertyValue("active", false);
    root->Update(0.0f);
    Click();
    EXPECT_THAT(sounds.played, IsEmpty());
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_FALSE(button->IsChecked());

    // The click gave the inactive button the focus, which silences the pointer's entering.
    button->SetPropertyValue("active", true);
    root->Update(0.0f);
    // The window has to forget the pointer from the first Click, so that the move in the second
    // one enters the button anew; the focus is cleared for the sound.
    window->ReleasePointer();
    window->SetFocusIndex(-1);
    Click();
    // The pointer entered, then the press.
    EXPECT_THAT(sounds.played, ElementsAre("select_button", "push_button"));
    EXPECT_THAT(clicks, ElementsAre("ButtonInactiveClick"));
    EXPECT_TRUE(button->IsChecked());
}

TEST_F(Buttons, PressedAndReleasedOutsideIsNoClickAndNoLongerPressed) {
    std::vector<std::string> clicks;
    GuiTest::RegisterRecordingAction("ButtonOutsideClick", &clicks);
    button->SetEventAction(GUI::MT_MOUSELCLICK, "ButtonOutsideClick", false);
    Textures({{"texture", "normal"}, {"down_texture", "down"}});
    Mouse(GUI::InputEvent::PRESS, 20, 20);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(Button::STATE_DOWN, button->GetState());
    // (300, 200) is still inside the 400 x 300 window but off the button, and the release there
    // must nevertheless end the button's press.
    Mouse(GUI::InputEvent::MOVE, 300, 200);
    Mouse(GUI::InputEvent::RELEASE, 300, 200);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(Button::STATE_NORMAL, button->GetState());
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(Buttons, ACheckBoxShowsItsStateAsTheDownLookOrAsItsMark) {
    button->SetPropertyValue("checkbox_mode", true);
    Textures({{"texture", "normal"}, {"down_texture", "down"}});
    std::vector<std::string> looks;
    // Each click flips the check, so three clicks give on, off and on, and leave the box checked
    // for the second half of the test.
    for (int click = 0; click < 3; ++click) {
        Click();
        window->ReleasePointer();
        looks.push_back(Draw().front());
    }
    EXPECT_THAT(looks, ElementsAre("down", "normal", "down"));

    // Once a mark texture is set, the checked state no longer uses the down look: the box draws
    // "sign" first and then its "normal" look over it.
    button->SetPropertyValue("sign_texture", "sign");
    button->SetPropertyValue("sign_offset_x", 3);
    button->SetPropertyValue("sign_offset_y", 4);
    root->Update(0.0f);
    EXPECT_TRUE(button->IsChecked());
    window->SetFocusIndex(-1);
    EXPECT_THAT(Draw(), ElementsAre("sign", "normal"));
    // The offsets count from the button's corner at (10, 10): 10 + 3 = 13 and 10 + 4 = 14.
    EXPECT_EQ(13.0f, render.Batches()[0].rect.topLeft.x);
    EXPECT_EQ(14.0f, render.Batches()[0].rect.topLeft.y);
    // This fourth click unchecks the box, so the mark is gone and only the look remains.
    Click();
    window->ReleasePointer();
    EXPECT_FALSE(button->IsChecked());
    EXPECT_THAT(Draw(), ElementsAre("normal"));
}

TEST_F(Buttons, CheckedStateComesByMessageOnlyToACheckBox) {
    GUI::InterfaceMessage message(GUI::MT_BUTTON_SET_CHECKED, "window", "button");
    message.AddParameter("checked", GUI::PropertyValue(true));
    button->ResieveMessage(message);
    EXPECT_FALSE(button->IsChecked());
    button->SetPropertyValue("checkbox_mode", true);
    // The message sent before the mode was on is not kept for later; it has to be sent again to
    // check the box.
    button->ResieveMessage(message);
    EXPECT_TRUE(button->IsChecked());
    EXPECT_TRUE(button->GetReportedValue("checked").GetBool());
}

TEST_F(Buttons, KeyboardFocusHighlightsAndSoundsButThePointerOnAFocusedButtonIsSilent) {
    Textures({{"texture", "normal"}});
    // The window starts with no focus and "button" is the one control in its tab order, so a
    // single step reaches it.
    window->FocusNext();
    EXPECT_TRUE(button->IsFocused());
    EXPECT_EQ(Button::STATE_HIGHLIGHT, button->GetState());
    EXPECT_THAT(sounds.played, ElementsAre("select_button"));
    Mouse(GUI::InputEvent::MOVE, 20, 20);
    EXPECT_TRUE(button->IsHovered());
    EXPECT_THAT(sounds.played, ElementsAre("select_button"));

    // Sound names are lower-cased; an empty one plays nothing.
    button->SetPropertyValue("mouse_down_sound", "Push_LOUD");
    Mouse(GUI::InputEvent::PRESS, 20, 20);
    button->SetPropertyValue("mouse_down_sound", "");
    // A second press without a release between would play again; with the name emptied the list
    // stays at two sounds.
    Mouse(GUI::InputEvent::PRESS, 20, 20);
    EXPECT_THAT(sounds.played, ElementsAre("select_button", "push_loud"));
}

TEST_F(Buttons, AHotKeyPressTakesTheFocusAndTheDisabledButtonGivesItUp) {
    // The hot key is made from a key event without flags, and the press and release below match it
    // by the same key number.
    GUI::HotKey enter(KeyEvent(0, 28));
    EXPECT_EQ(2, enter.Process(button, KeyEvent(GUI::InputEvent::PRESS, 28)));
    EXPECT_TRUE(button->IsFocused());
    EXPECT_EQ(Button::STATE_DOWN, button->GetState());
    EXPECT_EQ(2, enter.Process(button, KeyEvent(GUI::InputEvent::RELEASE, 28)));
    // The release ends the down look, but the focus taken by the press stays, so the button goes
    // to the highlight look and not to normal.
    EXPECT_EQ(Button::STATE_HIGHLIGHT, button->GetState());

    button->SetPropertyValue("active", false);
    // The focus is given up during the update; afterwards the window's index is -1, meaning that
    // no control has it.
    root->Update(0.0f);
    EXPECT_FALSE(button->IsFocused());
    EXPECT_EQ(-1, window->GetFocusIndex());
}

TEST_F(Buttons, HidingTheWindowForgetsPointerAndPressAndGivesInputBack) {
    Mouse(GUI::InputEvent::PRESS, 20, 20);
    window->SetFocusedComponent(button);
    // Set only so that the hiding has something to undo: the ignored kinds must be back at 0
    // afterwards.
    window->SetIgnoredKinds(GUI::InputEvent::KEYBOARD);
    window->OnHide();
    EXPECT_FALSE(button->IsPressed());
    EXPECT_FALSE(button->IsHovered());
    EXPECT_FALSE(button->IsFocused());
    EXPECT_EQ(0u, window->GetIgnoredKinds());
    EXPECT_EQ(Button::STATE_NORMAL, button->GetState());
}

TEST_F(Buttons, TheFocusFrameIsInsetTwiceInWidthAndOnceInHeight) {
    button->SetPropertyValue("focus_texture_offset", 4);
    // With the button moved to (0, 0), the positions checked below are the offset itself.
    button->SetPropertyValue("left", 0);
    button->SetPropertyValue("top", 0);
    Textures({{"texture", "normal"}, {"focus_texture", "panel_back"}});
    GUI::GUITexture* frame = GUI::GUITexturesManager::Instance().GetTexture("panel_back");
    // Drawn once without focus, so that the look's size is seen before the frame comes into play.
    Draw();
    EXPECT_EQ((GUI::Size{100, 30}), GUI::GUITexturesManager::Instance().GetTexture("normal")->GetSize());
    window->SetFocusedComponent(button);
    render.Clear();
    button->Draw(0.0f);
    // The offset 4 is taken from the width on both sides, 100 - 2 * 4 = 92, but from the height
    // once, 30 - 4 = 26, while the corner moves by 4 both ways.
    EXPECT_EQ((GUI::Size{92, 26}), frame->GetSize());
    ASSERT_FALSE(render.draws.empty());
    // The frame is the first draw, so it lies under the button's look, which would start at (0,
    // 0).
    const TestSupport::RecordedDraw& first = render.draws.front();
    ASSERT_FALSE(first.quads.empty());
    EXPECT_EQ(4.0f, first.quads.front().rect.topLeft.x);
    EXPECT_EQ(4.0f, first.quads.front().rect.topLeft.y);
    EXPECT_TRUE(render.IsHighlight());
}

TEST_F(Buttons, AButtonWithTextShowsTheFontAndColourOfItsLook) {
    // Made after MakeWindow, so this button is not in the window's tab order; the test calls it
    // directly. It moves to x = 200, clear of "button", and the pointer at 220 is within it.
    auto* texted = MakeButton<GUI::ButtonWithText>("ButtonWithText", "texted");
    texted->SetPropertyValue("left", 200);
    texted->SetPropertyValue("text", "Go");
    texted->SetPropertyValue("label_normal_font", "TEST8");
    texted->SetPropertyValue("label_normal_color", "red");
    texted->SetPropertyValue("label_highlight_font", "OTHER");
    texted->SetPropertyValue("label_highlight_color", "white");
    root->Update(0.0f);
    GUI::Label& label = *texted->GetLabel();
    // Reads font and colour as one text, so each check sees both parts of the style change
    // together.
    const auto style = [&label] {
        return label.GetPropertyValue<std::string>("font") + " " + label.GetPropertyValue<std::string>("font_color");
    };
    EXPECT_EQ("Go", label.GetPropertyValue<std::string>("caption"));
    EXPECT_EQ("TEST8 red", style());
    EXPECT_TRUE(label.GetPropertyValue<bool>("transparent"));

    texted->OnMouseEnter(MouseEvent(GUI::InputEvent::MOVE, 220, 20));
    // The new look reaches the label in the button's update, which compares it with the look shown
    // before.
    texted->Update(0.0f);
    EXPECT_EQ("OTHER white", style());

    // While the look stays, the style is applied again only with the button's changes.
    label.SetPropertyValue("font", "TEST8");
    texted->Update(0.0f);
    EXPECT_EQ("TEST8 white", style());
    texted->ApplyChanges();
    EXPECT_EQ("OTHER white", style());
}

}  // namespace
