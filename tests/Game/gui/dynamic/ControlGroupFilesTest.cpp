// Group files: the console lines of skipped groups and edges, the errors that stop a load, and
// the controls a first showing makes.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Game/gui/dynamic/DynamicGroupsFixture.h"
#include "StdLibrary/IO/MemoryStreamIn.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/io/Repository.h"
#include "support/BoxCapture.h"
#include "support/SampleData.h"

namespace DynamicTest {
namespace {

using GUI::Dynamic::ControlGroup;

// The layout used wherever a test does not care about positions. A group needs a layout with a
// known type inside, or its load fails.
const char* const kGrid = "<controlsLayout><rectangularLayout columns=\"3\"/></controlsLayout>";

// The pieces are joined as they are, without escaping, so the callers must pass well-formed
// markup. An empty id still writes the attribute, as id="".
std::string Group(const std::string& id, const std::string& items, const std::string& layout = kGrid) {
    return "<g id=\"" + id + "\">" + layout + "<controlItems>" + items + "</controlItems></g>";
}

// Compares whole lines, not parts of them, so a change in a message's wording or punctuation makes
// the positive checks fail and the negative ones pass unnoticed.
bool HasLine(const xConsole::eCapture& capture, const std::string& line) {
    for (const auto& l : capture.Lines())
        if (l == line) return true;
    return false;
}

class ControlGroupFilesTest : public DynamicGroupsTest {};

TEST_F(ControlGroupFilesTest, DuplicateGroupsAndMissingTargetsAreReportedAndSkipped) {
    // The capture must exist before the load, because the lines are written while the file is
    // read.
    xConsole::eCapture console;
    Load("<groups>" + Group("a", "<i class=\"button\" transition=\"b\"><l texture=\"x\"/></i>") +
         Group("a", "<i class=\"button\"/><i class=\"button\"/>") + Group("", "") + "</groups>");
    ASSERT_EQ(Manager().Groups().size(), 2u) << "the second \"a\" is skipped, the group without id kept";
    // The two descriptions of "a" have one and two items, so a count of one proves that the first
    // was kept and the second neither replaced nor extended it.
    EXPECT_EQ(Manager().FindGroup("a")->Items().size(), 1u);
    EXPECT_EQ(Manager().FindGroup("a")->Items()[0]->GetClassName(), "BUTTON");
    EXPECT_TRUE(HasLine(console, "ControlGroupManager: duplicate control group id (\"a\")! [group description will be skipped]"));
    EXPECT_TRUE(HasLine(console, "ControlGroupManager: control group id is empty - all incident edges will be lost!"));
    EXPECT_TRUE(HasLine(console, "ControlGroup instance was not found for id: \"b\" - can not generate edge!"));

    // The edge check runs per file: a later file's target does not clear the earlier report, and
    // that file's own edges are checked against all groups loaded.
    console.Clear();
    // The edge from "b" leads to "a", which came from the first file and is still loaded, so no
    // line is expected.
    Load("<groups>" + Group("b", "<i class=\"button\" transition=\"a\"/>") + "</groups>");
    EXPECT_FALSE(HasLine(console, "ControlGroup instance was not found for id: \"a\" - can not generate edge!"));
}

TEST_F(ControlGroupFilesTest, AnInvalidAutoTextureIsFatal) {
    // Makes a fatal message box throw, so that the test can catch it and read its text instead of
    // the program stopping.
    TestSupport::BoxCapture boxes(TestSupport::BoxCapture::ThrowOnFatal{});
    try {
        Load("<groups>" + Group("a", "<i class=\"button\"><l texture=\"x\" autoTexture=\"TEX_FOO\"/></i>") + "</groups>");
        FAIL() << "no fatal error";
    } catch (const TestSupport::FatalBoxThrown& fatal) {
        // Only part of the text is searched for; the message may say more around the offending
        // flag.
        EXPECT_NE(std::string(fatal.what()).find("Invalid autoTexture flag: 'TEX_FOO'"), std::string::npos) << fatal.what();
    }
}

TEST_F(ControlGroupFilesTest, FilesThatCannotBeUsedThrowNamingTheFileAndKeepEarlierGroups) {
    // This group is the witness for the loop below: every failed load must leave exactly this one
    // behind.
    Load("<groups>" + Group("kept", "") + "</groups>");
    const struct {
        const char* what;
        std::string text;
        const char* expected;
    } cases[] = {
        {"not a document", "<groups><g", "can not load XGML file: \"bad.xml\""},
        {"unknown layout", "<groups>" + Group("n", "", "<controlsLayout><hexLayout/></controlsLayout>") + "</groups>",
         "unknown controls layout type!"},
        {"no layout", "<groups><g id=\"n\"><controlItems/></g></groups>", "bad.xml"},
        {"empty layout", "<groups><g id=\"n\"><controlsLayout/></g></groups>", "bad.xml"},
    };
    for (const auto& c : cases) {
        try {
            // The name is passed along only so that the error can mention it; the text itself
            // comes from the table.
            Load(c.text, "bad.xml");
            // ADD_FAILURE lets the loop go on, so one case that wrongly loads does not hide the
            // results of the others.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const std::runtime_error& error) {
            const std::string text = error.what();
            EXPECT_NE(text.find(c.expected), std::string::npos) << c.what << ": " << text;
            EXPECT_NE(text.find("bad.xml"), std::string::npos) << c.what << ": " << text;
        }
        EXPECT_EQ(Manager().Groups().size(), 1u) << c.what;
        // A group named "n" is opened before its layout proves unusable, so this checks that a
        // half-read group is not left in the manager.
        EXPECT_EQ(Manager().FindGroup("n"), nullptr) << c.what;
    }
}

TEST_F(ControlGroupFilesTest, ShowingNamesTheControlsAndGivesGapsTheLastSize) {
    // The textures are registered in capitals while the file names them in small letters, so the
    // lookup also relies on the names being put into capitals.
    render.AddTexture("WIDE", 40, 20);
    render.AddTexture("SMALL", 10, 12);
    Load("<groups>" +
         Group("g", "<i class=\"button\"><l texture=\"wide\"/></i><i class=\"Dummy\"/>"
                    "<i class=\"button\"><l texture=\"small\"/></i>",
               "<controlsLayout><rectangularLayout columns=\"5\" offset=\"1\"/></controlsLayout>") +
         "</groups>");
    GUI::BaseComponent* parent = Parent();
    ASSERT_NE(parent, nullptr);
    // Counted before the showing, since the parent may already have children of its own.
    const std::size_t children = parent->GetChildren().size();
    ControlGroup& group = ShowActive("g", 3, 7);
    // The name is made of the class in capitals, a number, the group id and a fixed ending. The
    // number counts only items that get a control, so the third item is BUTTON_2.
    GUI::BaseComponent* first = parent->FindChildByName("BUTTON_1_g_dynamic");
    GUI::BaseComponent* second = parent->FindChildByName("BUTTON_2_g_dynamic");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(parent->GetChildren().size(), children + 2);
    // GetItemControl counts items from one and includes the gaps, so the second button is item 3
    // here and item 4 lies past the end, which gives null.
    EXPECT_EQ(group.GetItemControl(1), first);
    EXPECT_EQ(group.GetItemControl(2), nullptr) << "the gap has no control";
    EXPECT_EQ(group.GetItemControl(4), nullptr);
    // FindItemIndex counts from zero instead: the second button is the third item, so its index is
    // 2.
    EXPECT_EQ(group.FindItemIndex(second), 2);
    // No size is written in the file; 40 is the width of the WIDE texture.
    EXPECT_EQ(Int(*first, "width"), 40);
    EXPECT_EQ(Int(*first, "left"), 3);
    EXPECT_EQ(Int(*first, "top"), 7);
    // The gap takes the second button's 10 x 12: 3 + 40 + 1 + 10 + 1.
    EXPECT_EQ(group.Slots()[1]->GetWidth(), 10);
    EXPECT_EQ(group.Slots()[1]->GetHeight(), 12);
    EXPECT_EQ(Int(*second, "left"), 55);

    Manager().ShowAllUncreated(kWindow, kWindow);
    // The position differs from the first showing on purpose. If the layout ran again, the first
    // button would move from 3 to 100.
    group.Show(kWindow, kWindow, 100, 100, true);
    EXPECT_EQ(parent->GetChildren().size(), children + 2) << "a second showing creates nothing";
    EXPECT_EQ(Int(*first, "left"), 3) << "nor moves anything";
}

TEST_F(ControlGroupFilesTest, AParentThatIsMissingIsReportedAndNothingIsMade) {
    Load("<groups>" + Group("g", "<i class=\"button\"/>") + "</groups>");
    xConsole::eCapture console;
    // The window exists but the parent's name does not. The failure is reported on the console
    // rather than thrown, and the group stays unshown, without controls.
    Manager().FindGroup("g")->Show(kWindow, "nowhere", 0, 0, true);
    EXPECT_TRUE(HasLine(console, "parent control not found for \"SAMPLE_COUNTER\", \"nowhere\""));
    EXPECT_FALSE(Manager().FindGroup("g")->HasControls());
    EXPECT_FALSE(Manager().FindGroup("g")->IsShown());
}

TEST_F(ControlGroupFilesTest, TexturesFollowTheAutoTextureMode) {
    render.AddTexture("T", 16, 8);
    render.AddTexture("U", 16, 8);
    // U has a texture of its own for the pressed state and T has none, which separates the first
    // two rows of the table: U uses U_DOWN while T falls back to its highlight name, T_HI.
    render.AddTexture("U_DOWN", 16, 8);
    Load("<groups>" +
         Group("g", "<i class=\"button\"><l texture=\"t\" autoTexture=\"TEX_AUTONAMES\"/></i>"
                    "<i class=\"button\"><l texture=\"u\" autoTexture=\"TEX_AUTONAMES\"/></i>"
                    "<i class=\"button\"><l texture=\"t\" autoTexture=\"TEX_MASK\"/></i>"
                    "<i class=\"button\"><l texture=\"t\"/></i>") +
         "</groups>");
    ControlGroup& group = ShowActive("g");
    // Automatic names add an ending for each state, the mask mode gives the same fixed names
    // whatever the texture is called, and without a mode all four states share the plain name.
    const struct {
        int item;
        const char* normal;
        const char* highlight;
        const char* down;
        const char* disabled;
    } cases[] = {
        {1, "T_N", "T_HI", "T_HI", "T_DIS"},
        {2, "U_N", "U_HI", "U_DOWN", "U_DIS"},
        {3, "zq_butaction_state_default", "zq_butaction_state_hilited", "zq_butaction_state_pressed",
         "zq_butaction_state_disabled"},
        {4, "T", "T", "T", "T"},
    };
    for (const auto& c : cases) {
        const GUI::BaseComponent* control = group.GetItemControl(c.item);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(Text(*control, "texture"), c.normal) << c.item;
        EXPECT_EQ(Text(*control, "highlight_texture"), c.highlight) << c.item;
        EXPECT_EQ(Text(*control, "down_texture"), c.down) << c.item;
        EXPECT_EQ(Text(*control, "disabled_texture"), c.disabled) << c.item;
        // Only T and U have a size registered, not T_N or the mask names, so the size must be
        // taken from the name written in the file.
        EXPECT_EQ(Int(*control, "width"), 16) << "the size is the texture's own";
    }
}

TEST_F(ControlGroupFilesTest, AppearanceTextsHintsSoundAndClickActions) {
    render.AddTexture("T", 16, 8);
    Load("<groups>" +
         Group("g",
               "<i class=\"button\" action=\"CloseWindow\" transition=\"h\" hideGroupOnDeactivate=\"false\""
               " nextGroupAtActiveElement=\"true\">"
               "<l texture=\"t\" autoHint=\"false\" hint=\"tip\" inactiveHint=\"off\" mouseDownSound=\"/snd/click\" tag=\"x\">"
               "<p name=\"texture\" value=\"first\"/><p name=\"texture\" value=\"last\"/></l></i>"
               "<i class=\"button\"><l texture=\"t\"/></i>") +
         Group("h", "") + "</groups>");
    ControlGroup& group = ShowActive("g");
    GUI::BaseComponent* control = group.GetItemControl(1);
    ASSERT_NE(control, nullptr);
    // The parts are the source group, the target group, whether the source is hidden, and whether
    // the target opens at the clicked control. Here hideGroupOnDeactivate="false" gives 0 and
    // nextGroupAtActiveElement="true" gives 1.
    EXPECT_EQ(Text(*control, "tag"), "g;h;0;1") << "the click tag replaces the appearance's";
    EXPECT_EQ(Text(*control, "hint"), "tip");
    EXPECT_EQ(Text(*control, "inactive_hint"), "off");
    EXPECT_EQ(Text(*control, "mouse_down_sound"), "/snd/click") << "set though the class lacks it";
    // Three values compete for this property: the texture attribute "t", then "first", then
    // "last". Each is applied over the one before.
    EXPECT_EQ(Text(*control, "texture"), "last") << "typed values come after the textures; the last of a name wins";
    const GUI::ComponentEvent* click = control->GetEventActions(GUI::MT_MOUSELCLICK);
    ASSERT_NE(click, nullptr);
    // The action from the file and the transition are both attached to the same click, so a button
    // can do its own work and also open the next group.
    EXPECT_TRUE(click->HasAction("CloseWindow"));
    EXPECT_TRUE(click->HasAction("_GuiDynamicControlTransition"));
    EXPECT_FALSE(click->HasAction("_GuiDynamicControlAprTransition")) << "its appearances do not cycle";
    const GUI::BaseComponent* plain = group.GetItemControl(2);
    // This button sets neither autoHint nor a hint, so the texts are made from the texture's name.
    // The key itself is shown, "#" included, because no translation is found.
    EXPECT_EQ(Text(*plain, "hint"), "#T_hint") << "automatic hints are keys the table lacks";
    EXPECT_EQ(Text(*plain, "inactive_hint"), "#T_inactive_hint");
}

TEST_F(ControlGroupFilesTest, SelectingAnUnknownAppearanceKeepsTheLook) {
    render.AddTexture("A", 4, 4);
    render.AddTexture("B", 4, 4);
    Load("<groups>" +
         Group("g", "<i class=\"button\" defAppearanceId=\"b\"><l id=\"a\" texture=\"a\" userdata=\"first\"/>"
                    "<l id=\"b\" texture=\"b\" userdata=\"Second\"/></i>") +
         "</groups>");
    ControlGroup& group = *Manager().FindGroup("g");
    group.Show(kWindow, kWindow, 0, 0, true);
    GUI::Dynamic::ControlItem& item = *group.Items()[0];
    GUI::BaseComponent* control = item.GetControl();
    // The default is the second of the two appearances, so a control that simply took the first
    // would show A.
    EXPECT_EQ(Text(*control, "texture"), "B") << "the default appearance";
    EXPECT_EQ(Manager().GetUserData(control), "Second");
    // The userdata is written "Second" in the file and is returned that way, but searching for it
    // ignores case.
    EXPECT_EQ(Manager().FindAppearanceByUserData("SECOND"), &item.Appearances()[1]);
    EXPECT_EQ(Manager().GetGroupOfControl(control), "g");
    EXPECT_EQ(Manager().GetGroupOfControl(nullptr), "");
    item.SelectAppearance("a");
    EXPECT_EQ(Text(*control, "texture"), "A");
    item.SelectAppearance("none");
    // An unknown id clears the current appearance without touching the control. The texture A
    // remains visible, while the userdata, which belongs to the current appearance, becomes empty.
    EXPECT_EQ(item.GetCurrentAppearance(), nullptr);
    EXPECT_EQ(Text(*control, "texture"), "A");
    EXPECT_EQ(Manager().GetUserData(control), "");
}

TEST_F(ControlGroupFilesTest, TheSampleMenuLoadsAndShows) {
    // Has to come before the load, which is given a path and no text and so reads from the mounted
    // data.
    ASSERT_TRUE(TestSupport::MountSampleData());
    xConsole::eCapture console;
    Manager().LoadXGML("/interface/dynamic/menu/sample_menu.xml", nullptr);
    // The groups are already in memory, so the repository can go now. Doing it before the
    // assertions means that one of them returning early does not leave the data mounted for later
    // tests.
    xIo::xRepository::Reset();
    ASSERT_EQ(Manager().Groups().size(), 2u);
    // Both groups are in the same file, so an edge to the second must be accepted even though
    // edges and groups are read together.
    EXPECT_FALSE(HasLine(console, "ControlGroup instance was not found for id: \"sample_ring\" - can not generate edge!"));
    ControlGroup& build = ShowActive("sample_build", 10, 10);
    ASSERT_NE(build.GetItemControl(1), nullptr);
    EXPECT_EQ(Text(*build.GetItemControl(1), "texture"), "BTN_OK_N");
    // Both flags are 1 here: the first group is hidden, and the ring opens around the clicked
    // control.
    EXPECT_EQ(Text(*build.GetItemControl(1), "tag"), "sample_build;sample_ring;1;1");
    EXPECT_NE(Parent()->FindChildByName("BUTTON_2_sample_build_dynamic"), nullptr);
    ControlGroup& ring = ShowActive("sample_ring", 100, 100);
    EXPECT_NE(ring.GetItemControl(2), nullptr);
    EXPECT_EQ(Manager().FindAppearanceByUserData("sample_second")->autoTexture, GUI::Dynamic::Appearance::AUTO_TEXTURE_MASK);
    // A missing file throws the same kind of error as an unreadable one, so callers need only one
    // handler.
    EXPECT_THROW(Manager().LoadXGML("/interface/dynamic/menu/missing.xml", nullptr), std::runtime_error);
}

}  // namespace
}  // namespace DynamicTest
