// Prohibited building and unit types per kingdom: whole-name tests, entries following the
// kingdoms' events, the saved form (a loaded entry replacing the one a load event made), the
// sixteen-entry limit, and the mission page.
#include "Game/Kingdoms/ProhibitedBuildingsNations.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Game/Kingdoms/MissionFixture.h"
#include "Game/Utility/BrowseLists.h"
#include "engine/core/DebugCapture.h"
#include "engine/dda/PageRequest.h"
#include "engine/dda/Path.h"
#include "engine/io/Sdl/Format.h"
#include "engine/platform/MessageBox.h"
#include "support/MessageOf.h"
#include "support/SdlRoundTrip.h"
#include "support/TempFolder.h"

namespace {

using Game::KingdomDescriptor;
using Game::ProhibitedBuildingsNations;

KingdomDescriptor K(const std::string& name) { return KingdomDescriptor(eTag(name)); }

// Thrown by the message box handler below, so that a fatal box ends the load as an exception whose
// text the test can compare.
struct FatalBox : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ProhibitedTest : public KingdomsTest::MissionFixture {
protected:
    static ProhibitedBuildingsNations& Lists() { return *ProhibitedBuildingsNations::Get(); }
    // `count` kingdom entries named k0, k1, ...
    static std::string ManyEntries(int count) {
        // Names run from k0 to k(count - 1), so 17 entries end with k16 and no name repeats.
        std::string text;
        for (int i = 0; i < count; ++i)
            text += "{kingdom {descriptor {kingdomdescriptor \"k" + std::to_string(i) + "\"}} {buildings \"hut \"}}\n";
        return text;
    }
};

TEST_F(ProhibitedTest, ATypeIsProhibitedOnlyAsAWholeName) {
    AddKingdoms({"k1"});
    // A list is one string of type names, each followed by a space, the last one too.
    Lists().Find(K("k1"))->buildings = "hut tower elf_archer ";
    Lists().Find(K("k1"))->units = "wolf ";
    struct Case {
        const char* type;
        bool prohibited;
    };
    // The false cases are pieces a plain substring search would find: "hu" starts "hut", "ower"
    // ends "tower", "archer" ends "elf_archer", and the empty name is found in any text.
    for (const Case c : {Case{"tower", true}, Case{"hut", true}, Case{"hu", false}, Case{"ower", false},
                         Case{"archer", false}, Case{"elf_archer", true}, Case{"", false}})
        EXPECT_EQ(Lists().IsBuildingProhibited(K("k1"), c.type), c.prohibited) << c.type;
    EXPECT_TRUE(Lists().IsUnitProhibited(K("k1"), "wolf"));
    // "tower" is in the buildings list alone, so the two lists must be searched separately.
    EXPECT_FALSE(Lists().IsUnitProhibited(K("k1"), "tower"));
    EXPECT_FALSE(Lists().IsBuildingProhibited(K("k2"), "tower")) << "a kingdom without an entry prohibits nothing";
}

TEST_F(ProhibitedTest, EntriesFollowTheKingdoms) {
    AddKingdoms({"k1", "k2", "k3"});
    ASSERT_EQ(Lists().Entries().Size(), 3);
    EXPECT_EQ(Lists().Find(K("k2"))->buildings, "");
    Lists().Find(K("k2"))->buildings = "hut ";
    // A second entry for a kingdom already listed is refused, which keeps one entry per kingdom.
    EXPECT_FALSE(Lists().AddKingdom(K("k2")));
    // Removing the kingdom from the registry takes its entry along. The direct removal further
    // down therefore finds nothing and returns false.
    ASSERT_TRUE(Kingdoms().RemoveKingdom(K("k2")));
    EXPECT_EQ(Lists().Find(K("k2")), nullptr);
    EXPECT_EQ(Lists().Entries()[1].descriptor, K("k3")) << "later entries move up";
    EXPECT_FALSE(Lists().RemoveKingdom(K("k2")));
    // The entry removed above held "hut "; adding the name again must not bring that text back.
    AddKingdoms({"k2"});
    EXPECT_FALSE(Lists().IsBuildingProhibited(K("k2"), "hut")) << "a kingdom of the same name starts empty";
}

TEST_F(ProhibitedTest, ALoadedEntryReplacesTheOneTheKingdomsLoadMade) {
    // Loading the kingdoms already makes an empty entry for k1. The block loaded next names k1
    // again, and a load that merely appended would leave two entries.
    LoadBlock(Kingdoms(), "{kingdom {kingdomdescriptor {kingdomdescriptor \"k1\"} {humanplayer true}}}");
    ASSERT_EQ(Lists().Entries().Size(), 1);
    // The block has its keys out of the stored order, an unknown key and three spaces between
    // names. The load accepts all of it and tidies the list to "hut tower ".
    LoadBlock(Lists(), "{kingdom {buildings \"hut   tower\"} {descriptor {kingdomdescriptor \"k1\"} {humanplayer true}} {other 1} {units \"\"}}");
    ASSERT_EQ(Lists().Entries().Size(), 1);
    EXPECT_EQ(Lists().Entries()[0].buildings, "hut tower ");
    EXPECT_TRUE(Lists().Entries()[0].descriptor.IsHumanPlayer());

    std::string text;
    // Storing, loading into a second object and storing again must give the same text. That text
    // has the descriptor first, whatever the order it was read in, and writes the empty units list
    // too.
    ProhibitedBuildingsNations fresh;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        Lists(), fresh, [](ProhibitedBuildingsNations& x, xIo::xSdl::eWriter& w) { x.Store(w, nullptr); },
        [](ProhibitedBuildingsNations& x, xIo::xSdl::eReader& r) { x.Load(r); }, &text));
    EXPECT_EQ(text, "{kingdom\n\t{descriptor\n\t\t{kingdomdescriptor \"k1\"}\n\t\t{humanplayer true}\n\t}\n\t{buildings \"hut tower \"}\n\t{units \"\"}\n}\n");
}

TEST_F(ProhibitedTest, ASeventeenthEntryIsRefusedFromTheEditorAndSavesAndFatalInShippedData) {
    ProhibitedBuildingsNations lists;
    LoadBlock(lists, ManyEntries(16));
    EXPECT_EQ(lists.Entries().Size(), 16);
    {
        xDebug::eCapture reports;
        // k0 to k15 are taken, so k16 is a new name and the refusal comes from the limit, not from
        // a duplicate.
        EXPECT_FALSE(lists.AddKingdom(K("k16")));
        EXPECT_EQ(reports.Errors().size(), 1u);
        EXPECT_EQ(lists.Entries().Size(), 16);
    }
    try {
        // The "@/" name marks the data as the player's own, where one entry too many is a format
        // error the caller can catch.
        LoadBlock(lists, ManyEntries(17), "@/saves/one/mission.sav");
        FAIL() << "accepted";
    } catch (const xIo::xSdl::EFormat& error) {
        EXPECT_EQ(error.Resource(), "@/saves/one/mission.sav");
        EXPECT_NE(error.Message().find("at most 16"), std::string::npos) << error.what();
    }
    // The refused load leaves the sixteen earlier entries in place.
    EXPECT_EQ(lists.Entries().Size(), 16);

    TestSupport::ScopedProfileFolder profile;
    // Fatal boxes become exceptions; any other box is answered with OK so the code goes on.
    xPlatform::SetMessageBoxHandler([](const xPlatform::eMessageBoxRequest& request) -> int {
        if (request.kind == xPlatform::eBoxKind::Fatal) throw FatalBox(request.text);
        return xPlatform::IDOK;
    });
    xDebug::eCapture reports;
    ProhibitedBuildingsNations shipped;
    // The same seventeen entries under a "/map/" name end in the fatal box instead, after one
    // reported error that names the file.
    EXPECT_EQ(TestSupport::MessageOf<FatalBox>([&] { LoadBlock(shipped, ManyEntries(17), "/map/big/big.mi"); }),
              "StackArray<16>: overflow 17");
    ASSERT_EQ(reports.Errors().size(), 1u);
    EXPECT_NE(reports.Errors()[0].text.find("/map/big/big.mi"), std::string::npos) << reports.Errors()[0].text;
    // The handler outlives the test unless it is cleared, and later tests would get its
    // exceptions.
    xPlatform::SetMessageBoxHandler({});
}

TEST_F(ProhibitedTest, ThePageEditsEachKingdomsListsWithTypeChoices) {
    AddKingdoms({"k1"});
    // The path must spell the key as the page does. The edited text is tidied like a loaded one: "
    // tower  hut" loses its extra spaces and gains the closing one.
    ASSERT_TRUE(xDda::EditValue(Lists(), xDda::MakePath({"k1", "Buidlings"}), xDda::eValue::Of(string(" tower  hut"))));
    EXPECT_EQ(Lists().Find(K("k1"))->buildings, "tower hut ");
    const xDda::ePage page = xDda::ShowPage(Lists());
    const xDda::ePageRow* buildings = page.Find(xDda::MakePath({"k1", "Buidlings"}));
    const xDda::ePageRow* units = page.Find(xDda::MakePath({"k1", "Units"}));
    ASSERT_NE(buildings, nullptr);
    ASSERT_NE(units, nullptr);
    // Comparing the function addresses shows that each row offers the choices of its own list,
    // buildings or units.
    EXPECT_EQ(buildings->info.browse, &Utility::GetRawBuildings);
    EXPECT_EQ(units->info.browse, &Utility::GetRawUnits);
    EXPECT_EQ(buildings->info.word1 & 0x600u, 0x600u);
    EXPECT_EQ(buildings->info.flags & 0x02u, 0x02u) << "a list that is not empty";
    // The units were never edited, so their list is empty and the bit stays clear.
    EXPECT_EQ(units->info.flags & 0x02u, 0u);
}

}  // namespace
