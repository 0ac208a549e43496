// The texts the interface makes of game values: coloured numbers, name keys, level captions, icon
// names and slash paths.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Game/Utility/JoinPathParts.h"
#include "Game/gui/dynamic/ControlGroupManager.h"
#include "Game/gui/guiHelpers/EntityTexts.h"
#include "Game/gui/guiHelpers/IconTexts.h"
#include "Game/gui/guiHelpers/NumberTexts.h"
#include "Localization/EntityKeys.h"
#include "engine/core/ConsoleCapture.h"

namespace {

// One table row pairs a call with the text it must give: the loop runs make only when it reaches
// the row, and call labels a failure. The remaining tests cover what a table cannot: results held
// across calls, console output, and icon names looked up in the control groups that a fixture
// fills and clears.
struct TextCase {
    const char* call;
    std::function<std::string()> make;
    const char* expected;
};

// The string starts as "old", so a helper that appended to its output instead of replacing it
// would fail the row.
std::string NameAbout(const std::string& key) {
    std::string text = "old";
    Localization::MakeNameAboutProperty(key, text);
    return text;
}

TEST(TextHelpersTest, ValuesBecomeTheTextsControlsShow) {
    using namespace Game::Ui;
    // The second argument alone picks the colour: above zero green, below zero red, zero no tags,
    // so (-3, 1) is a green -3. The signed form adds a plus only to a coloured number above zero:
    // (5, 1) gives +5, while (0, 1) and (5, 0) stay bare. In paths, a part that already ends in a
    // slash gets no second one.
    const TextCase cases[] = {
        {"ColoredNumberText(5, 1)", [] { return ColoredNumberText(5, 1); }, "<green>5</green>"},
        {"ColoredNumberText(5, -1)", [] { return ColoredNumberText(5, -1); }, "<red>5</red>"},
        {"ColoredNumberText(-3, 1)", [] { return ColoredNumberText(-3, 1); }, "<green>-3</green>"},
        {"ColoredNumberText(7, 0)", [] { return ColoredNumberText(7, 0); }, "7"},
        {"ColoredSignedNumberText(5, 1)", [] { return ColoredSignedNumberText(5, 1); }, "<green>+5</green>"},
        {"ColoredSignedNumberText(0, 1)", [] { return ColoredSignedNumberText(0, 1); }, "<green>0</green>"},
        {"ColoredSignedNumberText(-2, -1)", [] { return ColoredSignedNumberText(-2, -1); }, "<red>-2</red>"},
        {"ColoredSignedNumberText(5, 0)", [] { return ColoredSignedNumberText(5, 0); }, "5"},
        {"HexText(255)", [] { return HexText(255); }, "0xff"},
        {"HexText(-1)", [] { return HexText(-1); }, "0xffffffff"},
        {"EntityNameKeyText(dark elf)", [] { return EntityNameKeyText("dark elf"); }, "#dark_elf_name"},
        {"EntityDescKeyText(dark elf)", [] { return EntityDescKeyText("dark elf"); }, "#dark_elf_desc"},
        {"LevelText(3)", [] { return LevelText(3); }, "#uiLevel 3"},
        {"MakeNameAboutProperty(hut)", [] { return NameAbout("hut"); }, "name{#hut_name}about{#hut_desc}"},
        {"JoinPathParts(a, b)", [] { return Utility::JoinPathParts({"a", "b"}, 0); }, "a/b"},
        {"JoinPathParts(a, b) flagged", [] { return Utility::JoinPathParts({"a", "b"}, Utility::PATH_TRAILING_SLASH); }, "a/b/"},
        {"JoinPathParts(a/, b)", [] { return Utility::JoinPathParts({"a/", "b"}, 0); }, "a/b"},
        {"JoinPathParts()", [] { return Utility::JoinPathParts({}, 0); }, ""},
        {"JoinPathParts(\"\")", [] { return Utility::JoinPathParts({""}, 0); }, ""},
    };
    // The made string is compared with the literal by content, since one side is a std::string.
    for (const TextCase& c : cases) EXPECT_EQ(c.make(), c.expected) << c.call;
}

// Both results are taken before either is checked, so a second call that disturbed the first text
// would show.
TEST(TextHelpersTest, ColourResultsAreCopiesOfTheSharedBuffer) {
    const std::string first = Game::Ui::ColoredNumberText(1, 1);
    const std::string second = Game::Ui::ColoredNumberText(2, -1);
    EXPECT_EQ(first, "<green>1</green>");
    EXPECT_EQ(second, "<red>2</red>");
}

// The answer is false although the value passed is 1. Searching backwards from position 0 can
// match only at the start, so the last check is a prefix test.
TEST(TextHelpersTest, TheCheckboxStubReportsAndAnswersFalse) {
    xConsole::eCapture console;
    int checkbox = 1;
    EXPECT_FALSE(Game::Ui::IsCheckboxChecked(&checkbox));
    ASSERT_EQ(console.Lines().size(), 1u);
    EXPECT_EQ(console.Lines()[0].rfind("IsCheckboxChecked FAILED!!!", 0), 0u);
}

class IconTextsTest : public testing::Test {
protected:
    // The manager is one shared instance; groups left in it would answer the lookups of later
    // tests.
    void TearDown() override { GUI::Dynamic::ControlGroupManager::Instance().Clear(); }
    // Each call adds a separate group holding one item with one appearance, so the order of calls
    // is the order in which the lookup meets them.
    static void AddAppearance(const char* userdata, const char* texture, int autoTexture) {
        auto group = std::make_unique<GUI::Dynamic::ControlGroup>("build");
        GUI::Dynamic::Appearance appearance;
        appearance.userdata = userdata;
        appearance.texture = texture;
        appearance.autoTexture = autoTexture;
        group->AddItem().Appearances().push_back(appearance);
        GUI::Dynamic::ControlGroupManager::Instance().AddGroup(std::move(group));
    }
};

// "tower" meets "Tower" first, and BUT_TOWER has its BUT part exchanged for IMG. The automatic
// texture of the mill gets _N appended, WELL passes unchanged, and "farm", which nothing carries,
// becomes IMG_ plus the name as given.
TEST_F(IconTextsTest, TheIconComesFromTheFirstAppearanceCarryingTheName) {
    AddAppearance("Tower", "BUT_TOWER", 0);
    AddAppearance("tower", "OTHER", 0);
    AddAppearance("mill", "MILL_ICON", 1);
    AddAppearance("well", "WELL", 0);
    AddAppearance("gate", "BUTTON_GATE", 0);
    EXPECT_EQ(Game::Ui::GetButtonNameFromControl("tower"), "IMG_TOWER") << "letter case ignored, first wins";
    EXPECT_EQ(Game::Ui::GetButtonNameFromControl("mill"), "MILL_ICON_N");
    EXPECT_EQ(Game::Ui::GetButtonNameFromControl("well"), "WELL");
    EXPECT_EQ(Game::Ui::GetButtonNameFromControl("gate"), "BUTTON_GATE") << "only a first part of exactly BUT";
    EXPECT_EQ(Game::Ui::GetButtonNameFromControl("farm"), "IMG_farm");
}

}  // namespace
