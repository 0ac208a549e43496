// Progress between the campaign graph and a profile's campaign statistics, and the questions the
// menus ask about it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "CampaignsManagerFixture.h"
#include "Game/user/CampaignStatistics.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "support/SdlRoundTrip.h"

namespace {

using Game::CampaignStatistics;
using testing::ElementsAre;

// Everything the player's progress decides in a graph: each campaign's mark and every level's
// state, result and hidden mark, in slot order.
std::string Progress(Game::CampaignsManager& manager) {
    std::ostringstream out;
    for (int i = 0; i < manager.CampaignCount(); ++i) {
        const Campaigns::Campaign& campaign = manager.CampaignAt(i);
        out << campaign.Name() << (campaign.completed ? " completed" : "") << ":";
        for (int l = 0; l < campaign.LevelCount(); ++l) {
            const Campaigns::Level& level = campaign.LevelAt(l);
            // The name is read through the campaign's own text pool, so the string compares two
            // separately loaded graphs by text and not by pool offsets.
            out << " " << campaign.Text(level.levelName) << "/" << level.state << "/" << level.lastCompleteResult
                << (level.hidden ? "/hidden" : "");
        }
        out << "\n";
    }
    return out.str();
}

// Each test gets a freshly loaded sample graph with the main campaign in slot 0 and the side
// campaign in slot 1. The console is cleared after loading so that exact line lists hold just what
// the test caused. Reports are not cleared here, so a test that counts them clears them itself.
class ProgressTest : public CampaignTest::ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        manager = LoadSample();
        console.Clear();
    }
    Campaigns::Campaign& Main() { return manager->CampaignAt(0); }
    Campaigns::Campaign& Side() { return manager->CampaignAt(1); }
    // The main campaign played to its end.
    void FinishMain() {
        // The completed mark has to come out of CompleteLevel, as nothing here sets it. These four
        // levels are enough for it, and m05_ruins comes last because it opens only after the
        // landing and the river are complete.
        for (const char* level : {"m01_landing", "m02_river", "m04_interlude", "m05_ruins"}) Main().CompleteLevel(level, 3);
        ASSERT_TRUE(Main().completed);
    }
};

TEST_F(ProgressTest, ProgressGoesThroughTheProfileBlockAndComesBackTheSame) {
    Main().CompleteLevel("m01_landing", 3);
    CampaignStatistics stored;
    manager->StoreStatistics(stored);
    ASSERT_EQ(stored.Count(), 2);

    xIo::eMemoryStream stream;
    {
        // The inner scope ends the block first and then the writer, in reverse order of
        // declaration, so both are gone before the stream's text is taken below.
        xIo::xSdl::eWriter writer(stream);
        xIo::xSdl::eWriter::eBlock block(writer, "campaigns");
        stored.Store(writer);
    }
    // The first two lines count level states, five for the main campaign and two for the side
    // campaign, and the last counts the campaign entries.
    EXPECT_THAT(CampaignTest::LinesOfMode(console, xConsole::MODE_NORMAL),
                ElementsAre("5 states stored", "2 states stored", "2 stats stored"));

    CampaignStatistics read;
    auto reader = xIo::xSdl::eReader::FromText(stream.Take(), "@/1/1.profile");
    EXPECT_EQ(reader.EnterBlock(), "campaigns");
    read.Load(reader);
    // Load must have used up the text, so a value that is stored but never read would show here.
    EXPECT_TRUE(reader.CheckEOF());

    // The second graph starts without progress, so the two can only match if the landing's result
    // and everything it opened came through the statistics.
    const std::unique_ptr<Game::CampaignsManager> fresh = LoadSample();
    fresh->ApplyStatistics(read);
    EXPECT_EQ(Progress(*fresh), Progress(*manager));
    EXPECT_TRUE(fresh->CampaignAt(0).FindLevel(std::string_view("m01_landing"))->IsCompleted());

    CampaignStatistics again;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(stored, again));
}

TEST_F(ProgressTest, ACampaignWithoutAnEntryIsResetAndKeepsItsMark) {
    Main().CompleteLevel("m01_landing", 3);
    // The mark is set by hand because one completed level does not finish the campaign. Empty
    // statistics then take the landing's result from 3 back to none but must leave this mark
    // alone.
    Main().completed = true;
    manager->ApplyStatistics(CampaignStatistics());

    EXPECT_TRUE(Main().completed);
    EXPECT_FALSE(Side().completed);
    const Campaigns::Level& landing = *Main().FindLevel(std::string_view("m01_landing"));
    EXPECT_TRUE(landing.IsAvailable());
    EXPECT_EQ(landing.lastCompleteResult, Campaigns::Level::resultNone);
    EXPECT_FALSE(manager->HasCampaignProgress());
}

TEST_F(ProgressTest, TheEntrysLevelsDecideTheMarkUnlessTheEntryIsMarkedCompleted) {
    for (const bool entryCompleted : {false, true}) {
        SCOPED_TRACE(entryCompleted);
        CampaignStatistics statistics;
        Game::CampaignStatisticInfo& entry = *statistics.FindOrAddCampaign("sample_main");
        entry.completed = entryCompleted;
        entry.levels.Add({"m01_landing", 2, false});
        // The mark starts as the opposite of the expected one, so the check below passes only if
        // ApplyStatistics wrote it. With an unmarked entry it goes from true to false, since the
        // landing alone does not complete the campaign; with a marked entry it goes from false to
        // true.
        Main().completed = !entryCompleted;

        manager->ApplyStatistics(statistics);
        EXPECT_EQ(Main().completed, entryCompleted);
        EXPECT_EQ(Main().FindLevel(std::string_view("m01_landing"))->lastCompleteResult, 2);
    }
}

TEST_F(ProgressTest, AskingAboutAProfilesProgressLeavesTheGraphAsItWas) {
    FinishMain();
    Side().CompleteLevel("s01_crossing", 1);
    const std::string before = Progress(*manager);
    CampaignStatistics profile;
    // An entry without levels stands for a profile that has not completed anything in the main
    // campaign.
    profile.FindOrAddCampaign("sample_main");

    // What the main menu does to decide whether a campaign can be continued.
    CampaignStatistics scratch;
    // The graph's own progress must be saved before the profile is applied, because
    // ApplyStatistics overwrites it. The question is asked between the two applications, and the
    // second one puts the saved progress back.
    manager->StoreStatistics(scratch);
    manager->ApplyStatistics(profile);
    const bool progress = manager->HasCampaignProgress();
    manager->ApplyStatistics(scratch);

    EXPECT_FALSE(progress);
    EXPECT_EQ(Progress(*manager), before);
}

TEST_F(ProgressTest, PlayableLevelsProgressAndCompletion) {
    struct Answers {
        bool available, progress, mainsCompleted;
    };
    const auto answers = [&] {
        return Answers{manager->HasAvailableLevels(), manager->HasCampaignProgress(), manager->AreMainCampaignsCompleted()};
    };
    auto expect = [&](Answers a, Answers e) {
        EXPECT_EQ(a.available, e.available);
        EXPECT_EQ(a.progress, e.progress);
        EXPECT_EQ(a.mainsCompleted, e.mainsCompleted);
    };
    expect(answers(), {true, false, false});
    // Playing a side level changes none of the three answers: progress counts once a main
    // campaign's level is complete, as the next step shows.
    Side().CompleteLevel("s01_crossing", 3);  // not a main campaign
    expect(answers(), {true, false, false});
    Main().CompleteLevel("m01_landing", 3);
    expect(answers(), {true, true, false});
    FinishMain();
    expect(answers(), {true, true, true});

    // Unlike applying statistics that lack an entry, a reset also clears the completed mark.
    manager->ResetProgress();
    EXPECT_FALSE(Main().completed);
    EXPECT_FALSE(Side().completed);
    expect(answers(), {true, false, false});

    const Game::CampaignsManager empty;
    // With no campaigns there is no unfinished main one, so the answer is true, while the two
    // questions below need something to find and answer false.
    EXPECT_TRUE(empty.AreMainCampaignsCompleted());
    Game::CampaignsManager none;
    EXPECT_FALSE(none.HasAvailableLevels());
    EXPECT_FALSE(none.HasCampaignProgress());
}

TEST_F(ProgressTest, StatisticsWithoutRoomForTheCampaignsAreLeftAsTheyWere) {
    CampaignStatistics statistics;
    // Two old entries leave no room for the graph's two campaigns, so each campaign is refused
    // with a report of its own. The old entries are not replaced, and no levels are written into
    // them.
    statistics.FindOrAddCampaign("old_a");
    statistics.FindOrAddCampaign("old_b");
    reports.Clear();
    manager->StoreStatistics(statistics);

    EXPECT_THAT(reports.Texts(), ElementsAre("Too much campaigns", "Too much campaigns"));
    ASSERT_EQ(statistics.Count(), 2);
    EXPECT_EQ(statistics.At(0).name, "old_a");
    EXPECT_EQ(statistics.At(1).name, "old_b");
    EXPECT_TRUE(statistics.At(0).levels.Empty());
}

}  // namespace
