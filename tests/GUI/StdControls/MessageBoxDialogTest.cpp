/*
 * Drives the modal message box with key events and checks which button is pressed, where the focus
 * goes and whether the box closes. The fixture loads the sample window, creates the dialog on it
 * and opens it through Show, either as a plain message with but_ok or as a question with but_yes
 * and but_not. Events go in through the window stack or straight to OnInput; a result of 2 means
 * the event was taken, 0 that it was left alone. A press and its release are separate steps, and
 * the click happens on the release.
 */
#include "GUI/StdControls/MessageBoxDialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GUI/StdControls/Button.h"
#include "GUI/StdControls/ControlFixture.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Windows/StackWindow.h"
#include "GUI/SystemLevel/Windows/SystemMessage.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "GUI/SystemLevel/WindowTestSupport.h"

namespace {

using GUI::Button;
using GUI::InputEvent;
using GuiTest::KeyEvent;

constexpr uint32_t BOX_ESCAPE = 1, BOX_Y = 21, BOX_ENTER = 28, BOX_N = 49, BOX_SPACE = 57, BOX_LEFT = 203, BOX_RIGHT = 205;

// The sample's "SYSTEM_MSG" open as the modal message box.
class MessageBox : public GuiTest::ControlTest {
protected:
    // The sample has to be loaded before the dialog is created, since the dialog is built on that
    // window's description. A fatal failure here keeps the test body from running.
    void SetUp() override {
        ControlTest::SetUp();
        ASSERT_NE(nullptr, loaded.AddSample("system_msg.xml"));
        EXPECT_THAT(errors.lines, testing::IsEmpty());
        dialog = std::make_unique<GUI::MessageBoxDialog>();
        ASSERT_TRUE(dialog->IsValid());
    }
    // The actions are cleared and the dialog destroyed before the base fixture takes down what
    // they were set up on.
    void TearDown() override {
        GUI::SetSystemMessageActions(nullptr, nullptr, nullptr);
        dialog.reset();
        ControlTest::TearDown();
    }
    // The buttons shown are those of a plain message or of a question.
    void Show(bool question) {
        GUI::SetSystemMessageActions(question ? nullptr : "after_ok", question ? "after_yes" : nullptr,
                                     question ? "after_no" : nullptr);
        // The flags are set and passed through an Update before Open, so the box opens with its
        // buttons already chosen. A question then starts with the focus on but_yes.
        GUI::BaseComponent* root = dialog->GetRootComponent();
        root->SetPropertyValue("but_ok_visible", !question);
        root->SetPropertyValue("but_yes_visible", question);
        root->SetPropertyValue("but_not_visible", question);
        root->Update(0.0f);
        ASSERT_TRUE(dialog->Open(1, GUI::StackWindow::WF_MODAL));
    }
    Button& ButtonNamed(const char* name) const {
        return *dynamic_cast<Button*>(dialog->GetRootComponent()->FindChild(name));
    }
    // Sends the key by way of the window stack, so the open modal box receives it as it would in
    // the running program.
    int Key(uint32_t flags, uint32_t code, uint32_t modifiers = 0) {
        return GUI::Application::Instance().GetWindowStack().ProcessEvent(KeyEvent(flags, code, modifiers));
    }
    std::string Focused() const {
        const GUI::VisualComponent* focused = dialog->GetVisualWindow()->GetFocusedComponent();
        return focused ? focused->GetName() : "";
    }

    GuiTest::LoadedWindows loaded;
    std::unique_ptr<GUI::MessageBoxDialog> dialog;
};

TEST_F(MessageBox, OnlyKeyEventsReachItsKeys) {
    Show(false);
    EXPECT_EQ(0, dialog->OnInput(GuiTest::MouseEvent(InputEvent::PRESS, 400, 400)));
    EXPECT_EQ(0, dialog->OnInput(InputEvent{0, 0, 0, 1, 0, InputEvent::WHEEL}));
    // A gamepad key carrying the Escape code is handled like the keyboard's; mouse and wheel
    // events are not taken.
    EXPECT_EQ(2, dialog->OnInput(InputEvent{BOX_ESCAPE, InputEvent::PRESS, 0, 0, 0, InputEvent::GAMEPAD_KEY}));
}

TEST_F(MessageBox, EscapeAndNPressOkOnAMessageAndNoOnAQuestionAndYPressesTheAcceptButton) {
    struct Case {
        bool question;
        uint32_t key;
        const char* pressed;
    };
    const Case cases[] = {
        {false, BOX_ESCAPE, "but_ok"}, {false, BOX_N, "but_ok"},  {false, BOX_Y, "but_ok"},
        {true, BOX_ESCAPE, "but_not"}, {true, BOX_N, "but_not"}, {true, BOX_Y, "but_yes"},
    };
    for (const Case& c : cases) {
        // The release at the end of each round closes the box, so every case has to open it again.
        Show(c.question);
        EXPECT_EQ(2, Key(InputEvent::PRESS, c.key));
        EXPECT_TRUE(ButtonNamed(c.pressed).IsPressed()) << c.pressed;
        // Pressing a button by its key also moves the focus to it, even when the focus started
        // elsewhere, as with but_not in a question.
        EXPECT_EQ(c.pressed, Focused());
        // The release clicks it: its action closes the box.
        EXPECT_EQ(2, Key(InputEvent::RELEASE, c.key));
        EXPECT_FALSE(ButtonNamed(c.pressed).IsPressed());
        EXPECT_FALSE(dialog->IsOpened()) << c.pressed;
    }
}

TEST_F(MessageBox, EnterAndSpacePressTheFocusedButtonAndNothingWithoutFocus) {
    Show(true);
    EXPECT_EQ("but_yes", Focused());
    // Index -1 removes the focus. Enter then has no button to act on and is left for others, on
    // press and release alike.
    dialog->GetVisualWindow()->SetFocusIndex(-1);
    EXPECT_EQ(0, dialog->OnInput(KeyEvent(InputEvent::PRESS, BOX_ENTER)));
    EXPECT_EQ(0, dialog->OnInput(KeyEvent(InputEvent::RELEASE, BOX_ENTER)));
    EXPECT_TRUE(dialog->IsOpened());

    dialog->GetVisualWindow()->SetFocusedComponentByName("but_not");
    EXPECT_EQ(2, dialog->OnInput(KeyEvent(InputEvent::PRESS, BOX_SPACE)));
    EXPECT_TRUE(ButtonNamed("but_not").IsPressed());
    // Enter shares the Space key's press: its release completes the click.
    EXPECT_EQ(2, dialog->OnInput(KeyEvent(InputEvent::RELEASE, BOX_ENTER)));
    EXPECT_FALSE(dialog->IsOpened());
}

TEST_F(MessageBox, ArrowReleasesMoveTheFocusAndOnlyTheRightArrowIsTaken) {
    Show(true);
    EXPECT_EQ("but_yes", Focused());
    // The press neither moves the focus nor is taken; the move comes with the release. The Left
    // arrow's release below moves the focus back but still returns 0, so the result alone does not
    // tell whether something happened.
    EXPECT_EQ(0, dialog->OnInput(KeyEvent(InputEvent::PRESS, BOX_RIGHT)));
    EXPECT_EQ("but_yes", Focused());
    EXPECT_EQ(2, dialog->OnInput(KeyEvent(InputEvent::RELEASE, BOX_RIGHT)));
    EXPECT_EQ("but_not", Focused());
    EXPECT_EQ(0, dialog->OnInput(KeyEvent(InputEvent::RELEASE, BOX_LEFT)));
    EXPECT_EQ("but_yes", Focused());
    // Keys with Shift, Ctrl or Alt are not the dialog's.
    EXPECT_EQ(0, dialog->OnInput(KeyEvent(InputEvent::RELEASE, BOX_RIGHT, InputEvent::SHIFT)));
    EXPECT_EQ(0, dialog->OnInput(KeyEvent(InputEvent::PRESS, BOX_ESCAPE, InputEvent::CONTROL)));
    EXPECT_EQ("but_yes", Focused());
    EXPECT_FALSE(ButtonNamed("but_not").IsPressed());
}

TEST_F(MessageBox, AButtonMissingFromTheDescriptionIsPressedByNoKey) {
    Show(false);
    // RemoveChildByName hands the button over to the caller, which must delete it.
    delete dialog->GetRootComponent()->RemoveChildByName("but_ok");
    // Escape is still taken although there is no button to press, so it does not pass on to
    // others, and the box stays open.
    EXPECT_EQ(2, Key(InputEvent::PRESS, BOX_ESCAPE));
    EXPECT_EQ(2, Key(InputEvent::RELEASE, BOX_ESCAPE));
    EXPECT_TRUE(dialog->IsOpened());
    // Code 30 is none of the keys the box handles, so it is not taken.
    EXPECT_EQ(0, dialog->OnInput(KeyEvent(InputEvent::PRESS, 30)));
}

}  // namespace
