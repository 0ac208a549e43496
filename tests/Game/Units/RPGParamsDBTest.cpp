// The unit parameter table: records by type over the table default, the first of two records of
// one type, the capacity, the file's faults named, and the sample table.
#include "Game/Units/RPGParamsDB.h"

#include <gtest/gtest.h>

#include <string>

#include "Game/Units/TableText.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/io/Repository.h"
#include "support/SampleData.h"
#include "support/TempFolder.h"
#include "txml/Node.h"
#include "txml/TXMLException.h"

namespace {

using Game::RPGParamsDB;

// Fill hands a parsed text straight to the table, for tests of the records themselves; the tests
// of Load mount a folder instead. Mounts are shared by the whole process, so TearDown drops them
// before the next test.
class RPGParamsDBTest : public ::testing::Test {
protected:
    void TearDown() override { xIo::xRepository::Reset(); }
    void Fill(std::string_view xml) { table.LoadFromRoot(UnitsTest::Document(xml)->GetRoot()); }

    RPGParamsDB table;
    TestSupport::TempFolder folder;
};

// The group's name does not matter. Count includes the second knight, giving 4, but Find returns
// the first, with strength 12. The bare unit shows the defaults, its angle of 10 degrees held as
// 0.1745329 radians.
TEST_F(RPGParamsDBTest, RecordsAreFoundByTypeAcrossGroupsTheFirstOfATypeWinning) {
    Fill(R"(<RPGParams>
        <Heroes><Unit type="knight" strength="12"><Angle h2hDa="90" h2hDe="1" dstDa="1" dstDe="1"/></Unit>
                <Unit type="bare"/></Heroes>
        <Monsters><Unit type="rat" maxHealth="10"/><Unit type="knight" strength="99"/></Monsters>
    </RPGParams>)");
    EXPECT_EQ(table.Count(), 4);
    ASSERT_NE(table.Find(eTag("knight")), nullptr);
    EXPECT_EQ(table.Find(eTag("knight"))->strength, 12.0f);
    EXPECT_NEAR(table.Find(eTag("knight"))->angle.h2hDa, 1.5707964f, 1e-6f);
    EXPECT_EQ(table.Find(eTag("rat"))->maxHealth, 10.0f);
    EXPECT_EQ(table.Find(eTag("wolf")), nullptr);

    const Game::StatBlock* bare = table.Find(eTag("bare"));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->strength, 0.0f);
    EXPECT_EQ(bare->movement, 1.0f);
    EXPECT_EQ(bare->frequencyFactor, 1.0f);
    EXPECT_NEAR(bare->angle.dstDa, 0.1745329f, 1e-6f);
    EXPECT_EQ(bare->distance.dstDa, 10.0f);

    // The same table is filled again, so the knight would still be found if old records were kept.
    Fill("<RPGParams><G><Unit type=\"other\"/></G></RPGParams>");
    EXPECT_EQ(table.Find(eTag("knight")), nullptr) << "a new fill starts empty";
}

// The capacity runs across groups: 150 records of the first leave room for 50 of the second, so
// b49 is the last one kept. The 50 dropped records give a single line that names the full number.
TEST_F(RPGParamsDBTest, RecordsPastTheCapacityAreIgnoredWithOneReport) {
    std::string xml = "<RPGParams><A>";
    for (int i = 0; i < 150; ++i) xml += "<Unit type=\"a" + std::to_string(i) + "\"/>";
    xml += "</A><B>";
    for (int i = 0; i < 100; ++i) xml += "<Unit type=\"b" + std::to_string(i) + "\"/>";
    xml += "</B></RPGParams>";
    xConsole::eCapture console;
    Fill(xml);
    EXPECT_EQ(table.Count(), RPGParamsDB::CAPACITY);
    EXPECT_NE(table.Find(eTag("b49")), nullptr);
    EXPECT_EQ(table.Find(eTag("b50")), nullptr);
    EXPECT_EQ(console.Lines(), (std::vector<string>{"/gamedata/units/rpg_params.xml: 250 unit records, the first 200 are kept"}));
}

// Each fault must come out as an error naming the file and, for missing attributes, the attribute.
// The third text ends too early; its empty message matches anything, so only the file's name is
// checked there.
TEST_F(RPGParamsDBTest, FaultsOfTheFileNameIt) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"<RPGParams><G><Unit strength=\"1\"/></G></RPGParams>", "cannot find value 'type'"},
        {"<RPGParams><G><Unit type=\"x\"><Distance h2hDa=\"1\"/></Unit></G></RPGParams>", "cannot find value 'h2hDe'"},
        {"<RPGParams><G><Unit type=\"x\">", ""},
    };
    for (const Case& c : cases) {
        RPGParamsDB fresh;
        folder.Write("gamedata/units/rpg_params.xml", c.text);
        // The mount of the case before is dropped, so that only this case's folder is read.
        xIo::xRepository::Reset();
        ASSERT_TRUE(xIo::xRepository::Mount(folder.Path().string(), "/"));
        try {
            fresh.Load();
            // Reached only if Load accepted the faulty text.
            ADD_FAILURE() << c.text;
        } catch (const TXML::TXMLException& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find("/gamedata/units/rpg_params.xml"), std::string::npos) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
    }
    // With nothing mounted the file cannot be opened, which is a different exception from that of
    // a faulty one.
    xIo::xRepository::Reset();
    EXPECT_THROW(table.Load(), TXML::EFileIOException) << "no file";
}

// The sample lists this type twice, so the strength checks the rule of the first record on real
// data. The angle is a quarter turn in radians, while the distance of 1.5 is unconverted.
TEST_F(RPGParamsDBTest, TheSampleTableLoads) {
    ASSERT_TRUE(TestSupport::MountSampleData()) << "TARVANE_SAMPLE_DATA is not set";
    table.Load();
    const Game::StatBlock* warrior = table.Find(eTag("hero_warrior"));
    ASSERT_NE(warrior, nullptr);
    EXPECT_EQ(warrior->strength, 12.0f) << "the first of the two records";
    EXPECT_NEAR(warrior->angle.h2hDa, 1.5707964f, 1e-6f);
    EXPECT_EQ(warrior->distance.h2hDa, 1.5f);
    EXPECT_EQ(warrior->searchMinDistance, 10.0f);
    EXPECT_EQ(warrior->searchMaxDistance, 30.0f);
}

}  // namespace
