/*
 * Checks a table that gives each property name a small number, counting up from zero, and that can
 * be frozen to mark where the names known so far end. Later names still get ids, at or above that
 * limit, so comparing an id with the limit tells the two groups apart.
 */
#include "GUI/SystemLevel/BaseComponents/PropertyIdTable.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "GUI/SystemLevel/GuiTestSupport.h"
#include "support/TempFolder.h"

namespace {

using GUI::PropertyIdTable;

TEST(PropertyIdTable, HandsOutIdsInFirstUseOrder) {
    PropertyIdTable table;
    EXPECT_EQ(0, table.GetId("visible"));
    EXPECT_EQ(1, table.GetId("left"));
    EXPECT_EQ(0, table.GetId("visible"));
    // The empty name is an ordinary entry with its own id. GetName also returns an empty string
    // for an id out of range, so that result alone does not prove the id is invalid.
    EXPECT_EQ(2, table.GetId(""));
    EXPECT_EQ(3, table.GetCount());
    EXPECT_EQ("left", table.GetName(1));
    EXPECT_EQ("", table.GetName(3));
    EXPECT_EQ("", table.GetName(-1));
}

TEST(PropertyIdTable, NewNamesAfterFreezingGetIdsAtOrAboveTheLimit) {
    PropertyIdTable table;
    table.GetId("a");
    table.GetId("b");
    EXPECT_EQ(0, table.GetLimit());
    table.Freeze();
    EXPECT_EQ(2, table.GetLimit());
    EXPECT_EQ(1, table.GetId("b"));
    EXPECT_EQ(2, table.GetId("c"));
    // Three names exist by now, but a second freeze keeps the limit at 2.
    table.Freeze();
    EXPECT_EQ(2, table.GetLimit());
    EXPECT_TRUE(table.IsFrozen());
}

TEST(PropertyIdTable, DumpsOneLinePerIdIntoTheCurrentFolder) {
    TestSupport::TempFolder folder;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    PropertyIdTable table;
    table.GetId("visible");
    table.GetId("left");
    table.DumpIds();
    // Restored before the temporary folder goes away, so the process is not left inside a deleted
    // folder.
    std::filesystem::current_path(previous);
    EXPECT_EQ("0 visible\n1 left\n", TestSupport::TempFolder::Read(folder / "property_ids.txt"));
}

TEST(PropertyIdTable, TwoNamesWithOneHashAreAFatalError) {
    GuiTest::Boxes boxes;
    PropertyIdTable table;
    table.GetId("hqpb");
    try {
        table.GetId("jvub");
        FAIL() << "no fatal error";
    } catch (const GuiTest::FatalErrorThrown& error) {
        EXPECT_STREQ("Property names \"hqpb\" and \"jvub\" have the same hash 0xB40DC12E", error.what());
    }
    // The refused name takes no id.
    EXPECT_EQ(1, table.GetCount());
}

TEST(PropertyIdTable, TheProcessTableIsFrozenWithEveryDeclaredClassProperty) {
    // Must come first: the checks need the process table already filled and frozen.
    GuiTest::SetUpInterfaceLibrary();
    const PropertyIdTable& table = PropertyIdTable::Instance();
    EXPECT_TRUE(table.IsFrozen());
    EXPECT_LT(GUI::GetPropertyId("visible"), table.GetLimit());
    EXPECT_LT(GUI::GetPropertyId("value"), table.GetLimit());
    EXPECT_GE(GUI::GetPropertyId("a name no class declares"), table.GetLimit());
}

}  // namespace
