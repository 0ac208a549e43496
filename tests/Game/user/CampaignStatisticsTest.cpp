// A profile's campaign progress: the "campaigns" block it is stored as, and what reading one
// accepts and refuses.
#include "Game/user/CampaignStatistics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/io/DiskName.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/platform/Guid.h"
#include "support/LongName.h"
#include "support/SdlRoundTrip.h"

namespace {

using Game::CampaignStatisticInfo;
using Game::CampaignStatistics;
using testing::ElementsAre;

// Given to the reader as the resource name, so that a refusal can be checked for naming the right
// file; the error's full text shows it as a disk name.
constexpr const char* kProfile = "@/1/1.profile";

// Each test gets a new fixture object, so the id counter starts at 0 again and a test does not
// depend on which ones ran before.
class CampaignStatisticsTest : public ::testing::Test {
protected:
    // Ids from a counter: the n-th id made is {n n n n}.
    void SetUp() override {
        // The count goes up before it is written, so the first id is {1 1 1 1} and not the null
        // id. One byte of each word carries the number, enough for the few ids a test makes.
        xPlatform::SetGuidSource([this](xPlatform::GuidBytes& bytes) {
            ++m_made;
            for (int word = 0; word < 4; ++word)
                for (int b = 0; b < 4; ++b) bytes[word * 4 + b] = static_cast<uint8_t>(b == 0 ? m_made : 0);
            return xPlatform::RPC_S_OK;
        });
    }
    // The source holds a pointer to this fixture, so it has to go first; a later request for an id
    // would otherwise run on a dead object.
    void TearDown() override { xPlatform::SetGuidSource({}); }

    static std::string Text(const CampaignStatistics& statistics) {
        xIo::eMemoryStream stream;
        {
            // The inner block ends the writer's life before the text is taken from the stream it
            // writes to.
            xIo::xSdl::eWriter writer(stream);
            statistics.Store(writer);
        }
        return stream.Take();
    }
    static void Load(CampaignStatistics& statistics, const std::string& text) {
        auto reader = xIo::xSdl::eReader::FromText(text, kProfile);
        statistics.Load(reader);
    }

    xConsole::eCapture console;

private:
    int m_made = 0;
};

TEST_F(CampaignStatisticsTest, TheBlockHoldsNameIdCompletedAndLevelStates) {
    CampaignStatistics statistics;
    CampaignStatisticInfo& entry = *statistics.FindOrAddCampaign("sample_main");
    // A fixed id shows the stored form: four words of eight hexadecimal digits with upper-case
    // letters, so 2 is written as 00000002.
    entry.id = StdLib::UID(0xDEADBEEF, 2, 3, 4);
    entry.completed = true;
    // The two levels differ in their flag: hidden is written as a bare {hidden} when true and left
    // out when false. A negative result is stored as it is.
    entry.levels.Add({"m01_landing", 3, false});
    entry.levels.Add({"m05_ruins", -3, true});

    EXPECT_EQ(Text(statistics),
              "{campaign\n"
              "\t{name \"sample_main\"}\n"
              "\t{id \"{DEADBEEF 00000002 00000003 00000004}\"}\n"
              "\t{completed true}\n"
              "\t{level\n"
              "\t\t{name \"m01_landing\"}\n"
              "\t\t{last_complete_result 3}\n"
              "\t}\n"
              "\t{level\n"
              "\t\t{name \"m05_ruins\"}\n"
              "\t\t{last_complete_result -3}\n"
              "\t\t{hidden}\n"
              "\t}\n"
              "}\n");
    EXPECT_EQ(console.Text(), "2 states stored\n1 stats stored\n");
}

TEST_F(CampaignStatisticsTest, StoredStatisticsReadBackTheSame) {
    CampaignStatistics statistics;
    statistics.FindOrAddCampaign("sample_main")->levels.Add({"m01_landing", 3, false});
    CampaignStatisticInfo& side = *statistics.FindOrAddCampaign("sample_side");
    side.completed = true;
    side.levels.Add({"s01_crossing", 1, true});
    side.levels.Add({"s02_keep", 2, false});

    CampaignStatistics fresh;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(statistics, fresh));
    ASSERT_EQ(fresh.Count(), 2);
    // The counter would give a newly made entry another number, so equal ids show that the stored
    // one was read and kept.
    EXPECT_EQ(fresh.At(0).id, statistics.At(0).id);
    EXPECT_EQ(fresh.At(1).levels[0], (Campaigns::LevelStateInfo{"s01_crossing", 1, true}));
    EXPECT_TRUE(fresh.HasCampaignId(statistics.At(1).id));
}

TEST_F(CampaignStatisticsTest, ReadingKeepsOneEntryPerNameAndPassesOverPerks) {
    CampaignStatistics statistics;
    // The second sample_main block lands on the entry of the first and replaces its id and
    // completed flag, so three blocks make two entries. Inside a block the order is free: one
    // level gives its name last. A level without a result, such as m02_river, comes out as -3 and
    // not hidden.
    Load(statistics,
         "{campaign {name \"sample_main\"} {id \"{1 2 3 4}\"} {completed true}}\n"
         "{campaign {name \"sample_main\"} {id \"{A B C D}\"} {completed false}\n"
         "  {level {name \"M01_Landing\"} {last_complete_result 1}}\n"
         "  {level {last_complete_result 3} {hidden} {name \"m01_landing\"}}\n"
         "  {level {name \"m02_river\"}}\n"
         "  {lord {mission \"m01_landing\"} {unit_type \"hero\"} {perk {anything {at all}}} {exp 3.5}}\n"
         "  {crown {name \"crown_landing\"} {hide_in_mission \"m02_river\"}}\n"
         "}\n"
         "{campaign {name \"sample_side\"}}\n");

    ASSERT_EQ(statistics.Count(), 2);
    const CampaignStatisticInfo& main = statistics.At(0);
    EXPECT_EQ(main.name, "sample_main");
    EXPECT_EQ(main.id, StdLib::UID(0xA, 0xB, 0xC, 0xD));
    EXPECT_FALSE(main.completed);
    // A level named again, in another case, takes the later values and spelling.
    EXPECT_THAT(std::vector<Campaigns::LevelStateInfo>(main.levels.begin(), main.levels.end()),
                ElementsAre(Campaigns::LevelStateInfo{"m01_landing", 3, true}, Campaigns::LevelStateInfo{"m02_river", -3, false}));
    // An entry without an id keeps the fresh one it was made with.
    EXPECT_FALSE(statistics.At(1).id.IsNull());
    EXPECT_EQ(statistics.FindCampaign("sample_side"), &statistics.At(1));
    // Campaign names are matched with their case, unlike the level names above.
    EXPECT_EQ(statistics.FindCampaign("Sample_Side"), nullptr);
}

TEST_F(CampaignStatisticsTest, AnIdIsFourHexadecimalWordsAndOneThatDoesNotParseIsTheNullId) {
    CampaignStatistics statistics;
    // Leading zeros and the case of the digits do not matter: 0000000A, 0000000b, C and D are 10,
    // 11, 12 and 13.
    Load(statistics, "{campaign {name \"c\"} {id \"{0000000A 0000000b C D}\"}}");
    ASSERT_EQ(statistics.Count(), 1);
    EXPECT_EQ(statistics.At(0).id, StdLib::UID(10, 11, 12, 13));
    // Among the reasons to fail are missing braces, three words instead of four, text after the
    // closing brace, a minus sign, and 100000000, which is one more than 32 bits can hold.
    for (const char* text : {"0000000A 0000000B 0000000C 0000000D", "{1 2 3}", "", "{1 2 3 4}x", "{1 2 3 4",
                             "{100000000 2 3 4}", "{-1 2 3 4}"}) {
        SCOPED_TRACE(text);
        CampaignStatistics read;
        Load(read, std::string("{campaign {name \"c\"} {id \"") + text + "\"}}");
        // The block is not refused: the campaign is added with a null id, whereas an entry with no
        // id at all keeps its fresh one.
        ASSERT_EQ(read.Count(), 1);
        EXPECT_TRUE(read.At(0).id.IsNull());
    }
}

TEST_F(CampaignStatisticsTest, ABadProfileIsRefusedNamingTheFileAndChangesNothing) {
    std::string levels;
    // One level more than the 28 allowed. The names have to differ, since a repeated name would
    // update its entry and never reach the limit.
    for (int i = 0; i < 29; ++i) levels += "{level {name \"l" + std::to_string(i) + "\"} {last_complete_result 1}}";
    std::string actions;
    for (int i = 0; i < 21; ++i) actions += "{action \"a" + std::to_string(i) + "\"}";
    struct Case {
        const char* what;
        std::string text;
        const char* says;
    };
    const Case cases[] = {
        {"a 21st action of a lord", "{campaign {name \"c\"} {lord {mission \"m1\"} " + actions + "}}",
         "more than 20 actions for lord \"m1\""},
        {"a lord's level that is no number", "{campaign {name \"c\"} {lord {mission \"m1\"} {unit_level \"x\"}}}", ""},
        {"a lord's health that is no number", "{campaign {name \"c\"} {lord {max_health true}}}", ""},
        {"a 29th level state", "{campaign {name \"c\"} " + levels + "}", "more than 28 level states in campaign \"c\""},
        {"a result that is no number", "{campaign {name \"c\"} {level {name \"l\"} {last_complete_result \"x\"}}}", ""},
        {"a flag that is no flag", "{campaign {name \"c\"} {completed 7}}", ""},
        {"a block left open", "{campaign {name \"c\"} {level {name \"l\"}", ""},
        // Each would be written back with other bytes.
        {"an item state that is no Base64", "{campaign {name \"c\"} {lord {inventory_item \"Weapon\" \"YQ=!\"}}}",
         "the state of lord's item \"Weapon\" is not Base64 text"},
        {"an item state with a line break", "{campaign {name \"c\"} {lord {inventory_item \"Weapon\" \"YQ\n==\"}}}",
         "is not Base64 text"},
        {"an item state without its padding", "{campaign {name \"c\"} {lord {inventory_item \"Weapon\" \"YQ\"}}}",
         "is not Base64 text"},
        {"a third value of an item", "{campaign {name \"c\"} {lord {inventory_item \"Weapon\" \"YQ==\" 1}}}",
         "stray \"1\" after {inventory_item} in block \"lord\""},
        {"a stray value", "{campaign {name \"c\"} 5}", "stray \"5\" in block \"campaign\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CampaignStatistics statistics;
        // Something has to be there beforehand, or an object emptied by the failed load would look
        // unchanged.
        statistics.FindOrAddCampaign("kept")->levels.Add({"l", 3, false});
        const std::string before = Text(statistics);
        try {
            Load(statistics, c.text);
            // Reached only if Load returns. The failure is recorded without leaving the loop, so
            // the other cases still run.
            ADD_FAILURE() << "not refused";
        } catch (const xIo::xSdl::EFormat& error) {
            EXPECT_EQ(error.Resource(), kProfile);
            EXPECT_THAT(error.what(), testing::StartsWith(xIo::xRepository::DiskName(kProfile) + "("));
            EXPECT_THAT(error.Message(), testing::HasSubstr(c.says));
        }
        // In the case of 29 levels, 28 are good before the last is refused, yet neither they nor
        // campaign c may be left behind. Comparing stored texts covers names, ids, flags and
        // levels at once.
        EXPECT_EQ(Text(statistics), before);
    }
}

// A name of megabytes in a refused block is quoted as the reader quotes what it refuses: a short
// line of whole characters, whatever the file holds.
TEST_F(CampaignStatisticsTest, ARefusalQuotesALongNameCutBeforeACharacterIsSplit) {
    const std::string name = TestSupport::LongName();
    std::string levels;
    for (int i = 0; i < 29; ++i) levels += "{level {name \"l" + std::to_string(i) + "\"}}";
    std::string actions;
    for (int i = 0; i < 21; ++i) actions += "{action \"a" + std::to_string(i) + "\"}";
    const std::string quoted = TestSupport::QuotedLongName();
    const std::pair<std::string, std::string> cases[] = {
        {"{campaign {name \"" + name + "\"} " + levels + "}", "more than 28 level states in campaign " + quoted},
        {"{campaign {name \"c\"} {lord {mission \"" + name + "\"} " + actions + "}}", "more than 20 actions for lord " + quoted},
        {"{campaign {name \"c\"} {lord {inventory_item \"" + name + "\" \"YQ=!\"}}}",
         "the state of lord's item " + quoted + " is not Base64 text"},
    };
    for (const auto& [text, says] : cases) {
        SCOPED_TRACE(says);
        CampaignStatistics statistics;
        try {
            Load(statistics, text);
            ADD_FAILURE() << "not refused";
        } catch (const xIo::xSdl::EFormat& error) {
            // The message has to match from its first character through the shortened quote, so a
            // name quoted in full fails here. The limit below counts the whole line, disk name
            // included.
            EXPECT_THAT(error.Message(), testing::StartsWith(says));
            EXPECT_LT(std::string(error.what()).size(), 256u);
        }
    }
}

TEST_F(CampaignStatisticsTest, EntriesAreAddedWithFreshIdsUpToTwo) {
    // Has to exist before the third campaign is asked for, to catch the report that goes with the
    // refusal.
    xDebug::eCapture reports;
    CampaignStatistics statistics;
    CampaignStatisticInfo* first = statistics.FindOrAddCampaign("a");
    CampaignStatisticInfo* second = statistics.FindOrAddCampaign("b");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Asking again for a name gives the same entry back, and adding b did not move a.
    EXPECT_EQ(statistics.FindOrAddCampaign("a"), first);
    EXPECT_FALSE(first->id.IsNull());
    EXPECT_NE(first->id, second->id);
    EXPECT_TRUE(statistics.HasCampaignId(second->id));
    EXPECT_FALSE(statistics.HasCampaignId(StdLib::NullUID));

    // A third name gets null, so callers have to check the pointer; one report is made and the
    // count stays at 2.
    EXPECT_EQ(statistics.FindOrAddCampaign("c"), nullptr);
    EXPECT_THAT(reports.Texts(), ElementsAre("Too much campaigns"));
    EXPECT_EQ(statistics.Count(), 2);

    statistics.Clear();
    EXPECT_EQ(statistics.Count(), 0);
    EXPECT_EQ(statistics.FindCampaign("a"), nullptr);
    // The name refused above fits now, because Clear frees both places.
    EXPECT_NE(statistics.FindOrAddCampaign("c"), nullptr);
}

}  // namespace
