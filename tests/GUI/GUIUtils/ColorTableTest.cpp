/*
 * Checks the colour table on three levels: looking up names and values in the sample's colors.xml,
 * turning colour text into numbers and back, and loading files one after another. The SampleColors
 * fixture makes the one global table through Create and gives it up with Destroy, while the file
 * tests mostly use local tables that leave the global one alone. As that global table outlives a
 * single call, each test that creates it must destroy it, or a later test would find it already
 * there.
 */
#include "GUI/GUIUtils/ColorTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "GUI/SystemLevel/BaseManagers/Platform.h"
#include "GUI/SystemLevel/GuiTestSupport.h"
#include "support/TempFolder.h"
#include "txml/Document.h"

namespace {

using Dwcolors::ColorTable;
using Dwcolors::NOT_A_COLOR;
using testing::ElementsAre;

class SampleColors : public testing::Test {
protected:
    void SetUp() override {
        TXML::Document folders;
        ASSERT_TRUE(provider.OpenTXML(folders, "/Folders.xml", TXML::Document::FormatAuto));
        // The platform has to be chosen first, because its commonPath is the folder colors.xml is
        // read from.
        const GUI::Platform* platform = GUI::Platform::Init(folders.GetRoot(), GUI::PLATFORM_PC);
        table = ColorTable::Create(platform->commonPath + "colors.xml", &provider);
    }
    // The table goes while the provider it was given is still alive, and the global slot is empty
    // again for the next test.
    void TearDown() override {
        ColorTable::Destroy();
        GUI::Platform::Reset();
    }

    GuiTest::FolderProvider provider{GuiTest::SampleDataFolder()};
    ColorTable* table = nullptr;
};

TEST_F(SampleColors, NamesAndColourTextGiveColours) {
    ASSERT_EQ(table, ColorTable::Instance());
    EXPECT_EQ(static_cast<int>(0xFFFF0000u), table->GetColor("RED"));
    EXPECT_EQ(static_cast<int>(0xFF00FF00u), table->GetColor("green"));
    EXPECT_EQ(static_cast<int>(0xFF0000FFu), table->GetColor("Blue"));
    // "broken" is listed by Names() below and still gives NOT_A_COLOR, the same answer as the
    // absent "purple", so GetColor alone can't tell the two cases apart.
    EXPECT_EQ(NOT_A_COLOR, table->GetColor("broken"));
    // Text that is no name is read as hex digits: four of them give 0x1234, while the three of
    // "fff" give no colour.
    EXPECT_EQ(0x1234, table->GetColor("1234"));
    EXPECT_EQ(NOT_A_COLOR, table->GetColor("fff"));
    EXPECT_EQ(NOT_A_COLOR, table->GetColor("purple"));
    EXPECT_THAT(table->Names(), ElementsAre("black", "blue", "broken", "gold", "green", "red", "transparent", "white",
                                            "zq_bar_health_ally", "zq_bar_health_enemy", "zq_bar_health_neutral",
                                            "zq_bar_health_player"));

    // IsKnownColor takes colour text, not names: "red" is in the table and is still refused.
    EXPECT_TRUE(table->IsKnownColor("0xffff0000"));
    EXPECT_FALSE(table->IsKnownColor("0xffff0001"));
    EXPECT_FALSE(table->IsKnownColor("red"));
    EXPECT_EQ("red", table->NameOf(static_cast<int>(0xFFFF0000u)));
    EXPECT_EQ("", table->NameOf(12345));
    EXPECT_EQ("gold", table->NearestName(static_cast<int>(0xFFFFD701u)));
    EXPECT_TRUE(table->HasValue(0));
}

TEST(ColorText, ParsesAndWrites) {
    struct Case {
        const char* text;
        int value;
    };
    const Case cases[] = {
        {"FF00FF00", static_cast<int>(0xFF00FF00u)}, {"0xff00ff00", static_cast<int>(0xFF00FF00u)},
        {"0XFF00FF00", static_cast<int>(0xFF00FF00u)}, {"0x00ff", 0xFF},
        {"-0001", -1}, {"1ffffffff", -1},  // 33 bits wrap
        {"fff", NOT_A_COLOR}, {"0xf", NOT_A_COLOR}, {"12g4", NOT_A_COLOR}, {"0x", NOT_A_COLOR},
        {"", NOT_A_COLOR}, {"0x12 ", NOT_A_COLOR},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value, ColorTable::ParseColor(c.text)) << c.text;

    EXPECT_EQ("ff", ColorTable::ColorToText(255));
    EXPECT_EQ("0", ColorTable::ColorToText(0));
    EXPECT_EQ("ffffffff", ColorTable::ColorToText(-1));
    // The results match a bytewise average rounded down: (255 + 0) / 2 = 127, which is 7f, and
    // below (255 + 1) / 2 = 128, which is 80.
    EXPECT_EQ("7f000000", ColorTable::BlendColors(static_cast<int>(0xFF000000u), 0));
    EXPECT_EQ("80808080", ColorTable::BlendColors(static_cast<int>(0xFFFFFFFFu), 0x01010101));
}

TEST(ColorTableFile, TheFirstOfTwoEqualNamesWinsAndReloadsAdd) {
    TestSupport::TempFolder folder;
    // Names compare without case, so these two entries are one name and 0x11111111 stays.
    const std::string first = folder.Write("a.xml",
                                           "<Colors><Color name=\"Sky\" value=\"0x11111111\"/>"
                                           "<Color name=\"SKY\" value=\"0x22222222\"/></Colors>");
    const std::string second = folder.Write("b.xml", "<Colors><Color name=\"sea\" value=\"0x33333333\"/></Colors>");
    GUI::FileSystemStreamProvider provider;
    ColorTable table(&provider);
    ASSERT_TRUE(table.Load(first, false));
    EXPECT_EQ(0x11111111, table.GetColor("sky"));
    ASSERT_TRUE(table.Load(second, false));
    EXPECT_THAT(table.Names(), ElementsAre("sea", "sky"));
    EXPECT_EQ(second, table.GetFileName());
    // The same file again is skipped unless forced.
    folder.Write("b.xml", "<Colors><Color name=\"lake\" value=\"0x44444444\"/></Colors>");
    table.Load(second, false);
    EXPECT_EQ(NOT_A_COLOR, table.GetColor("lake"));
    // The new content of b.xml was not noticed by its path; forcing the load is what brings "lake"
    // in.
    table.Load(second, true);
    EXPECT_EQ(0x44444444, table.GetColor("lake"));
}

TEST(ColorTableFile, AFileThatCannotBeOpenedIsFatalAndCreateIsChecked) {
    GuiTest::Boxes boxes;
    GUI::FileSystemStreamProvider provider;
    // A table built directly is not the global one, so Instance() below still answers null while
    // this one lives.
    ColorTable table(&provider);
    EXPECT_THROW(table.Load("/no/such/colors.xml", false), GuiTest::FatalErrorThrown);
    // back() is the newest box, so each message is checked before the next call that reports one.
    EXPECT_THAT(boxes.All().back().text, testing::HasSubstr("Cannot open stream '/no/such/colors.xml'"));

    EXPECT_EQ(nullptr, ColorTable::Instance());
    EXPECT_THAT(boxes.All().back().text, testing::HasSubstr("g_ColorTable != NULL"));
    TestSupport::TempFolder folder;
    const std::string file = folder.Write("c.xml", "<Colors/>");
    ColorTable* made = ColorTable::Create(file, &provider);
    // A second Create reports the error but answers the existing table, so a single Destroy is
    // enough.
    EXPECT_EQ(made, ColorTable::Create(file, &provider));
    EXPECT_THAT(boxes.All().back().text, testing::HasSubstr("g_ColorTable == NULL"));
    ColorTable::Destroy();
}

}  // namespace
