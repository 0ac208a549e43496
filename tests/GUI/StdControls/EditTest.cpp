/*
 * Checks the Edit box: typing, moving and deleting, focus, scrolling of long text, mouse clicks,
 * drawing and the hiding of passwords in dumps. The fixture puts one box in a window; Focus() sets
 * a text, lets a frame apply it and then gives the focus, which selects the whole text. Keys and
 * clicks go straight to the box's handlers, where 2 means the event was taken and 0 that it is
 * left to others. The keyboard state and the key map are shared by the whole process, so the
 * fixture resets them.
 */
#include "GUI/StdControls/Edit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "GUI/StdControls/ControlFixture.h"
#include "GUI/StdControls/PriorityKeyMap.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Messages/InterfaceMessage.h"
#include "GUI/SystemLevel/Messages/MessageTypes.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "GUI/SystemLevel/WindowTestSupport.h"
#include "engine/platform/KeyboardLayout.h"

namespace {

using GUI::Edit;
using GUI::InputEvent;
using GuiTest::KeyEvent;

// Scan codes in decimal. The key map's text form is hexadecimal, so KEY_A, 30, appears there as
// "1e".
constexpr uint32_t HOME = 199, END = 207, LEFT = 203, RIGHT = 205, BACKSPACE = 14, DEL = 211, ENTER = 28,
                   ESCAPE = 1, TAB = 15, KEY_A = 30, KEY_B = 48, KEY_C = 46, KEY_D = 32, KEY_X = 45, KEY_3 = 4;

// An edit box "edit" at (0, 0), 80 x 16 in "TEST8" (glyphs 8 wide: ten characters fill it), in a
// window that gives it the focus.
class EditBoxes : public GuiTest::WindowControlTest {
protected:
    void SetUp() override {
        WindowControlTest::SetUp();
        // A modifier left down by another test would change the characters that the keys type.
        xPlatform::ResetKeyboardState(true);
        edit = static_cast<Edit*>(GuiTest::MakeVisual("edit", 0, 0, 80, 16, root.get(), "Edit"));
        edit->SetPropertyValue("font", "TEST8");
        edit->SetPropertyValue("wants_focus", true);
        MakeWindow();
    }
    void TearDown() override {
        xPlatform::ResetKeyboardState(true);
        // Pairs that a test adds to the shared key map would otherwise still apply in the next
        // test.
        GUI::PriorityKeyMap::ResetForTests();
        WindowControlTest::TearDown();
    }
    // The text set from outside and applied, then the focus (which selects it all).
    void Focus(const std::string& text) {
        edit->SetPropertyValue("text", text);
        Frame();
        window->SetFocusedComponent(edit);
    }
    int Key(uint32_t scanCode, uint32_t modifiers = 0) {
        // Calls the box itself and not the window, so the result is the box's own answer.
        return edit->OnKeyDown(KeyEvent(InputEvent::PRESS, scanCode, modifiers));
    }
    std::string Text() const { return edit->GetPropertyValue<std::string>("text"); }
    int Click(int x) { return edit->OnMouseClick(GuiTest::MouseEvent(InputEvent::RELEASE, x, 8)); }

    Edit* edit = nullptr;
};

TEST_F(EditBoxes, KeySequences) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<uint32_t> keys;  // the last key's answer is checked
        const char* after;
        int caret;
        int answer;
        // Large enough to play no part, except in the one case that sets 3.
        int maxLength = 32000;
    } cases[] = {
        {"typing replaces a selection", "abc", {KEY_X}, "x", 1, 2},
        {"Left goes to the start of a selection", "abc", {LEFT}, "abc", 0, 2},
        {"Right goes to its end", "abc", {RIGHT}, "abc", 3, 2},
        {"Backspace clears a selection", "abc", {BACKSPACE}, "", 0, 2},
        {"Delete clears it too", "abc", {DEL}, "", 0, 2},
        {"a key typing nothing keeps it", "abc", {59}, "abc", 0, 0},
        {"inserting at the caret", "abc", {HOME, RIGHT, KEY_X}, "axbc", 2, 2},
        {"Backspace before the caret", "abc", {END, LEFT, BACKSPACE}, "ac", 1, 2},
        {"Delete at the caret", "abc", {HOME, DEL}, "bc", 0, 2},
        {"Backspace at the start", "abc", {HOME, BACKSPACE}, "abc", 0, 2},
        {"a fourth character is dropped", "abc", {END, KEY_D}, "abc", 3, 2, 3},
        {"Tab is left to the window", "abc", {END, TAB}, "abc", 3, 0},
        {"the pad's digits", "", {82, 71}, "07", 2, 2},
    };
    for (const Case& c : cases) {
        // The limit is set before the text, because a text that is set gets cut to it.
        edit->SetPropertyValue("max_text_length", c.maxLength);
        Focus(c.text);
        int answer = -1;
        // Each case starts with the whole text selected, so a first key of HOME or END serves to
        // drop the selection before the key under test.
        for (uint32_t key : c.keys) answer = Key(key);
        EXPECT_EQ(c.after, Text()) << c.name;
        EXPECT_EQ(c.caret, edit->GetCaretPosition()) << c.name;
        EXPECT_EQ(c.answer, answer) << c.name;
        // Most cases use "abc" again. Taking the focus away and applying another text makes the
        // next Focus() a real change of both.
        window->SetFocusIndex(-1);
        edit->SetPropertyValue("text", "reset");
        Frame();
    }
}

TEST_F(EditBoxes, DefaultsAndWhatTheBoxRefuses) {
    EXPECT_EQ("Edit", Text());
    // Without the focus nothing is taken.
    EXPECT_EQ(0, Key(KEY_A));
    EXPECT_EQ(0, edit->OnKeyUp(KeyEvent(InputEvent::RELEASE, KEY_A)));

    Focus("");
    // With no text there is nothing to select, so the focus alone does not count as a selection.
    EXPECT_FALSE(edit->IsAllSelected());
    // "#" (Shift+3) and a control character (Ctrl+A) insert nothing, yet are taken.
    xPlatform::SetKeyDown(xPlatform::VK_SHIFT, true);
    // The test sets the held key in the platform's state as well as the modifier in the event, as
    // real input would have both.
    EXPECT_EQ(2, Key(KEY_3, InputEvent::SHIFT));
    xPlatform::SetKeyDown(xPlatform::VK_SHIFT, false);
    xPlatform::SetKeyDown(xPlatform::VK_CONTROL, true);
    EXPECT_EQ(2, Key(KEY_A, InputEvent::CONTROL));
    xPlatform::SetKeyDown(xPlatform::VK_CONTROL, false);
    EXPECT_EQ("", Text());
    EXPECT_EQ(2, edit->OnKeyUp(KeyEvent(InputEvent::RELEASE, KEY_A)));

    // The key map's text wins over the layout's.
    GUI::PriorityKeyMap::Instance().AddPairs("1e \xC3\xA9");
    // "1e" is 30, the scan code of KEY_A, so the key now types this two-byte character and not the
    // layout's letter.
    EXPECT_EQ(2, Key(KEY_A));
    EXPECT_EQ("\xC3\xA9", Text());

    // An ignored hot key goes to the window.
    edit->ignoredHotKeys.emplace_back(KeyEvent(InputEvent::PRESS, KEY_B));
    // Both the key down and the key up are left alone for an ignored key, while the next ordinary
    // key is still typed.
    EXPECT_EQ(0, Key(KEY_B));
    EXPECT_EQ(0, edit->OnKeyUp(KeyEvent(InputEvent::PRESS, KEY_B)));
    EXPECT_EQ(2, Key(KEY_C));
    // The literal is split because a hexadecimal escape takes in every hex digit that follows, and
    // "c" is one.
    EXPECT_EQ("\xC3\xA9" "c", Text());
}

// A character the key map types may take several bytes; the caret, deletions and the length limit
// step over it whole, so the text stays valid UTF-8.
TEST_F(EditBoxes, ACharacterOfSeveralBytesIsNeverSplit) {
    const std::string e = "\xC3\xA9";
    GUI::PriorityKeyMap::Instance().AddPairs("1e " + e);
    edit->SetPropertyValue("max_text_length", 3);
    Focus("");
    // The fourth key is dropped at three characters, which are six bytes. A limit counted in bytes
    // would have stopped after the first.
    for (int i = 0; i < 4; ++i) Key(KEY_A);
    EXPECT_EQ(e + e + e, Text()) << "the limit counts characters";
    EXPECT_EQ(2, Key(BACKSPACE));
    EXPECT_EQ(e + e, Text());
    Key(LEFT);
    // One Left has passed both bytes of the last character, so the letter lands between the two.
    Key(KEY_B);
    EXPECT_EQ(e + "b" + e, Text());
    // The caret is now after the "b", so Delete removes both bytes of the character behind it.
    Key(DEL);
    EXPECT_EQ(e + "b", Text());
    Key(HOME);
    Key(RIGHT);
    // Right moves over the whole first character and Backspace removes it whole, leaving only the
    // letter.
    Key(BACKSPACE);
    EXPECT_EQ("b", Text());
    edit->SetPropertyValue("text", e + e + e + e);
    Frame();
    EXPECT_EQ(e + e + e, Text()) << "a text set from outside is cut between characters";
}

TEST_F(EditBoxes, EnterDropsTheFocusAndRaisesTheMessageOnceOnTheNextUpdate) {
    // The message goes to the window by name: the tree becomes a loaded window (which owns it).
    GuiTest::LoadedWindows loaded;
    // The loaded windows take ownership, so root lets go of the tree. From here the focus is set
    // on the tree's own window and not the fixture's.
    GUI::VisualComponent* tree = root.release();
    loaded.Add(tree);
    GUI::VisualWindow* loadedWindow = tree->GetWindow();
    ASSERT_NE(nullptr, loadedWindow);
    std::vector<std::string> log;
    GuiTest::RegisterRecordingAction("EditEnterRecorder", &log);
    edit->SetEventAction(GUI::MT_EDIT_ENTER, "EditEnterRecorder", true);

    loadedWindow->SetFocusedComponent(edit);
    ASSERT_TRUE(edit->IsFocused());
    // Escape also drops the focus, but the update after it raises no message; only Enter does
    // that.
    EXPECT_EQ(2, Key(ESCAPE));
    EXPECT_EQ(-1, loadedWindow->GetFocusIndex());
    tree->Update(0.0f);
    EXPECT_TRUE(log.empty());

    loadedWindow->SetFocusedComponent(edit);
    // The focus goes at once, while the message waits for the next update, so the log is still
    // empty right after the key.
    EXPECT_EQ(2, Key(ENTER));
    EXPECT_EQ(-1, loadedWindow->GetFocusIndex());
    EXPECT_TRUE(log.empty());
    tree->Update(0.0f);
    // A second update proves that the message is raised once and not on every update.
    tree->Update(0.0f);
    EXPECT_EQ(std::vector<std::string>{"EditEnterRecorder"}, log);
}

TEST_F(EditBoxes, TextSetFromOutsidePutsTheCaretAtTheStartAndIsCutToTheMaximum) {
    Focus("abc");
    Key(END);
    EXPECT_EQ(3, edit->GetCaretPosition());
    // The caret stood at 3. A text from outside puts it back to 0 and does not keep the old
    // offset.
    edit->SetPropertyValue("text", "hello");
    Frame();
    EXPECT_EQ(0, edit->GetCaretPosition());
    // A negative limit works like zero, and it is applied to the text already in the box.
    edit->SetPropertyValue("max_text_length", -1);
    Frame();
    EXPECT_EQ("", Text());
}

TEST_F(EditBoxes, ATextWiderThanTheBoxScrolls) {
    const std::string text = "abcdefghijklmnopqrst";
    Focus(text);
    // 20 glyphs of 8 are 160 wide and the box shows 80, so with the caret at the end the first
    // visible character is 10. The caret's x is (20 - 10) * 8 = 80, the right edge.
    Key(END);
    EXPECT_EQ("klmnopqrst", edit->GetVisibleText());
    EXPECT_EQ(20, edit->GetCaretPosition());
    EXPECT_EQ(80, edit->GetCaretX());

    Key(HOME);
    EXPECT_EQ(0, edit->GetFirstVisibleChar());
    EXPECT_EQ("abcdefghijkl", edit->GetVisibleText());  // one past the edge: drawing clips it

    Key(END);
    // Ten steps take the caret from 20 to 10, the first character shown, so the text does not have
    // to scroll yet.
    for (int i = 0; i < 10; ++i) Key(LEFT);
    EXPECT_EQ(10, edit->GetFirstVisibleChar());
    // Removes character 9, the "j", which was just out of view. The caret at 9 would stand left of
    // the shown text, so the view moves back with it.
    Key(BACKSPACE);
    EXPECT_EQ(9, edit->GetFirstVisibleChar());
    EXPECT_EQ(9, edit->GetCaretPosition());
    EXPECT_EQ("abcdefghiklmnopqrst", Text());

    // Right past the shown text scrolls one character on.
    Key(END);
    Key(HOME);
    for (int i = 0; i < 12; ++i) Key(RIGHT);
    EXPECT_EQ(1, edit->GetFirstVisibleChar());

    // A click left of the text: the first shown character; right of a short text: its end.
    Key(END);
    // The text is scrolled at this point, so x 0 means the first character shown and not character
    // 0.
    EXPECT_EQ(2, Click(0));
    EXPECT_EQ(edit->GetFirstVisibleChar(), edit->GetCaretPosition());
    Focus("abc");
    // "abc" is 24 wide, so x 60 is past its end. The click also drops the selection that the focus
    // made.
    EXPECT_EQ(2, Click(60));
    EXPECT_EQ(3, edit->GetCaretPosition());
    EXPECT_FALSE(edit->IsAllSelected());
    // x 9 is just inside the second glyph, which starts at 8, and the caret goes in front of it.
    EXPECT_EQ(2, Click(9));
    EXPECT_EQ(1, edit->GetCaretPosition());
    // A double click selects it all again.
    EXPECT_EQ(2, edit->OnMouseDoubleClick(GuiTest::MouseEvent(InputEvent::DOUBLE, 9, 8)));
    EXPECT_TRUE(edit->IsAllSelected());
}

TEST_F(EditBoxes, PasswordModeKeepsTheTextAndDrawsStars) {
    edit->SetPropertyValue("password_mode", true);
    Focus("abc");
    Key(END);
    EXPECT_EQ("abc", Text());
    // Three stars of 8 each. The text itself is still "abc".
    EXPECT_EQ(24, edit->GetCaretX());

    // Forgets earlier drawing, so the counts below belong to this one call.
    render.Clear();
    edit->Draw(0.0f);
    const std::vector<GuiTest::DrawnText> texts = TextDraws();
    ASSERT_EQ(1u, texts.size());
    EXPECT_EQ((GuiTest::DrawnText{0, 0, GuiTest::kWhite, 3}), texts[0]);
    // Every quad shows the same glyph, the star.
    const auto batch = render.Batches().front();
    EXPECT_EQ(batch.quads[0].uv, batch.quads[1].uv);
    EXPECT_EQ(batch.quads[0].uv, batch.quads[2].uv);
    // The caret after the third star, filled and outlined in black.
    const auto outlines = render.OfKind(TestSupport::RecordedDraw::Kind::Outline);
    ASSERT_EQ(1u, outlines.size());
    EXPECT_EQ(24.0f, outlines[0].rect.topLeft.x);
    EXPECT_EQ((GUI::Color{255, 0, 0, 0}), outlines[0].colour);
}

TEST_F(EditBoxes, ASelectionIsDrawnWithoutTheCaretAndTheCaretBlinks) {
    Focus("ab");
    render.Clear();
    edit->Draw(0.0f);
    const auto rects = render.OfKind(TestSupport::RecordedDraw::Kind::Rect);
    ASSERT_EQ(1u, rects.size());
    // The selection covers two glyphs of 8, over the box's full height of 16.
    EXPECT_EQ(GUI::RectCorners::Box(0, 0, 16, 16), rects[0].rect);
    EXPECT_TRUE(render.OfKind(TestSupport::RecordedDraw::Kind::Outline).empty());

    // End drops the selection, and only then is there a caret to draw.
    Key(END);
    edit->Draw(0.0f);
    EXPECT_TRUE(edit->IsCaretVisible());
    // The caret flips once the blink time has passed, one drawing late.
    const float savedBlink = GUI::Application::InputCursorBlinkTime();
    // The blink time belongs to the application and not to the box, so it is put back at the end
    // of the test.
    GUI::Application::InputCursorBlinkTime() = 0.5f;
    // 0.51 is past the 0.5 limit, but this drawing still uses the old state; the flip shows at the
    // next one, even with no time added.
    edit->Draw(0.51f);
    EXPECT_TRUE(edit->IsCaretVisible());
    edit->Draw(0.0f);
    EXPECT_FALSE(edit->IsCaretVisible());
    edit->Draw(0.51f);
    edit->Draw(0.0f);
    EXPECT_TRUE(edit->IsCaretVisible());
    // Without the focus the caret is hidden, whatever its blink state was.
    window->SetFocusIndex(-1);
    edit->Draw(0.0f);
    EXPECT_FALSE(edit->IsCaretVisible());
    GUI::Application::InputCursorBlinkTime() = savedBlink;
}

TEST_F(EditBoxes, APasswordStaysOutOfPropertyAndMessageDumps) {
    edit->SetPropertyValue("text", "secret");
    GUI::InterfaceMessage message(GUI::MT_PROPERTIES_CHANGE, "window", "edit");
    message.AddParameter("text", GUI::PropertyValue("secret"));
    message.AddParameter("left", GUI::PropertyValue(4));
    // The same text and message are dumped in both modes, so only password_mode can make the
    // difference.
    for (bool password : {false, true}) {
        edit->SetPropertyValue("password_mode", password);
        std::ostringstream properties;
        edit->DumpProperties(properties);
        std::ostringstream messageDump;
        // The dump is given the target component as well, since the message alone does not say
        // that its text is a password.
        message.Dump(messageDump, edit);
        EXPECT_EQ(!password, properties.str().find("secret") != std::string::npos) << password;
        EXPECT_EQ(!password, messageDump.str().find("secret") != std::string::npos) << password;
        // The parameter is still listed by name, with stars in place of its value, and the other
        // parameter is printed in both modes.
        EXPECT_EQ(password, messageDump.str().find("text ***\n") != std::string::npos) << password;
        EXPECT_NE(std::string::npos, messageDump.str().find("\nleft ")) << password;
    }
}

}  // namespace
