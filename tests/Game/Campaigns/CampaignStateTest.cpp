// Progress moves to and from the player's profile as a list of level states.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game/Campaigns/Campaign.h"
#include "Game/Campaigns/CampaignTestSupport.h"
#include "support/LogCapture.h"
#include "txml/Node.h"
#include "txml/TXMLException.h"

using testing::HasSubstr;

namespace {

using Campaigns::Campaign;
using Campaigns::Level;
using Campaigns::LevelStateInfo;
using Campaigns::LevelStateList;
using CampaignTest::CampaignBuilder;

// R leads to A and B; A leads to C and to the hidden bonus H; C is final.
class CampaignState : public testing::Test {
protected:
    // Levels get their index in the order they are added, so R is 0, A 1, B 2, C 3, H 4 and Z 5;
    // the tests use these numbers with LevelAt.
    CampaignState() : campaign(std::make_unique<Campaign>()) {
        CampaignBuilder build(*campaign);
        campaign->SetName("Saga");
        build.Level("R", true);
        build.Level("A");
        build.Level("B");
        build.Level("C");
        Level& bonus = build.Level("H");
        bonus.hidden = true;
        // The condition is given as a result value. Completing A with 3 meets it, which the store
        // test below relies on to open H.
        bonus.condition = Level::resultGold;
        // Z has no parent and no child, so no completion of another level opens or reveals it.
        build.Level("Z").hidden = true;
        // Links come after the levels because CampaignBuilder::Index dereferences the level it
        // finds by name, and a name not yet added would give a null pointer.
        build.Link("R", {"A", "B"});
        build.Link("A", {"C", "H"});
        // Recording starts once the campaign is built, so the error lines belong to the test body.
        logs.Record(LogManager::ErrorChannel);
    }

    // Holds what a replay has to restore for a level. The completed list and the campaign's own
    // completed mark are not part of it and need checks of their own.
    struct Snapshot {
        int32_t state, result;
        bool hidden;
        bool operator==(const Snapshot&) const = default;
    };
    // The snapshots follow the order of the levels array, so two results of the same campaign
    // compare level by level.
    std::vector<Snapshot> Take() const {
        std::vector<Snapshot> out;
        for (const Level& level : campaign->levels) out.push_back({level.state, level.lastCompleteResult, level.hidden});
        return out;
    }

    std::unique_ptr<Campaign> campaign;
    TestSupport::LogCapture logs;
};

TEST_F(CampaignState, StoreThenLoadRestoresEveryLevel) {
    campaign->CompleteLevel("R", 3);
    campaign->CompleteLevel("A", 3);  // opens and reveals H, closes B
    campaign->CompleteLevel("C", 3);  // final
    ASSERT_TRUE(campaign->completed);
    const auto before = Take();

    LevelStateList states;
    campaign->StoreState(states);
    // Completed levels come first, in the order they were played, because a level can be replayed
    // only after the one that opens it. The others follow in array order with the result -3, and
    // still carry their hidden mark.
    ASSERT_EQ(6, states.Size());
    EXPECT_EQ((LevelStateInfo{"R", 3, false}), states[0]);
    EXPECT_EQ((LevelStateInfo{"A", 3, false}), states[1]);
    EXPECT_EQ((LevelStateInfo{"C", 3, false}), states[2]);
    EXPECT_EQ((LevelStateInfo{"B", -3, false}), states[3]);
    EXPECT_EQ((LevelStateInfo{"H", -3, false}), states[4]);
    EXPECT_EQ((LevelStateInfo{"Z", -3, true}), states[5]);

    campaign->ClearCompleted();
    // ClearCompleted leaves hidden marks alone, so the reveal of H has to be undone by hand.
    // Otherwise the load would not have to restore it.
    campaign->LevelAt(4).hidden = true;
    // Shows that the progress really is gone, without which the comparison after LoadState would
    // prove nothing.
    ASSERT_NE(before, Take());

    campaign->LoadState(states);
    EXPECT_EQ(before, Take());
    EXPECT_TRUE(campaign->completed);  // the replay completed the final level again
    EXPECT_EQ(3, campaign->completedLevels.Size());
    EXPECT_TRUE(logs.error.lines.empty());
}

TEST_F(CampaignState, ALevelCompletedFortyTimesKeepsOnePlaceAndTheProgressReloads) {
    // After the root, two repeatable levels open each other again and again.
    auto loop = std::make_unique<Campaign>();
    CampaignBuilder build(*loop);
    build.Level("R", true);
    build.Level("L1");
    build.Level("L2");
    build.Link("R", {"L1"});
    build.Link("L1", {"L2"});
    build.Link("L2", {"L1"});
    // A completed list that ran past its capacity would raise a fatal box, which arrives here as
    // an exception instead of ending the program.
    CampaignTest::TestBoxes boxes;  // a fatal error throws
    loop->CompleteLevel("R", 3);
    for (int i = 0; i < 40; ++i) {
        loop->CompleteLevel("L1", 1 + i % 3);
        // The last round leaves L2 out, so the run ends on L1 and L2 stays open. That makes 1 + 40
        // + 39 = 80 completions for three places in the list.
        if (i < 39) loop->CompleteLevel("L2", 3);
    }
    EXPECT_TRUE(boxes.asserts.empty());
    ASSERT_EQ(3, loop->completedLevels.Size()) << "each level listed once, in the order last completed";
    EXPECT_EQ("L1", loop->Text(loop->completedLevels[2]));
    LevelStateList states;
    loop->StoreState(states);
    ASSERT_EQ(3, states.Size());
    EXPECT_EQ((LevelStateInfo{"L2", Level::resultNone, false}), states[1]) << "opened again by the last completion";
    // The last round has i = 39, and 39 % 3 is 0, so the latest result is 1.
    EXPECT_EQ((LevelStateInfo{"L1", 1 + 39 % 3, false}), states[2]) << "with its latest result";

    auto reloaded = std::make_unique<Campaign>();
    // CopyFrom brings the levels and links along with the progress, and ClearCompleted then drops
    // the progress. What is left is the same graph, unplayed.
    reloaded->CopyFrom(*loop);
    reloaded->ClearCompleted();
    // R opens L1, and L1 completed with 1 opens L2. So L2 ends up available although its own entry
    // completes nothing.
    reloaded->LoadState(states);
    for (int i = 0; i < loop->LevelCount(); ++i) {
        EXPECT_EQ(loop->LevelAt(i).state, reloaded->LevelAt(i).state) << i;
        EXPECT_EQ(loop->LevelAt(i).lastCompleteResult, reloaded->LevelAt(i).lastCompleteResult) << i;
    }

    // A profile written while every completion was listed still loads, one entry a level.
    LevelStateList repeated;
    // One entry for R and twelve pairs make 25, which stays within the 28 entries that
    // RestoreState accepts.
    repeated.Add({"R", 3, false});
    for (int i = 0; i < 12; ++i) {
        repeated.Add({"L1", 2, false});
        repeated.Add({"L2", 3, false});
    }
    // This load runs over the progress of the one before, with no ClearCompleted between, and the
    // list still ends with one entry for each of the three levels.
    reloaded->LoadState(repeated);
    EXPECT_EQ(3, reloaded->completedLevels.Size());
    EXPECT_TRUE(reloaded->FindLevel(std::string_view("L2"))->IsCompleted());
    EXPECT_TRUE(logs.error.lines.empty());
}

// Two roots lead to X, which leads to the level C that cannot be repeated: X opens again when its
// second parent is completed and is then completed again.
TEST_F(CampaignState, RepeatedCompletionsReloadIntoTheSameProgress) {
    struct eCase {
        const char* what;
        std::vector<const char*> completions;
        int listed;  // entries of the completed levels
    };
    // In the first case the early X can go, since P1, P2, X replays to the same end. In the second
    // it must stay: without it C would come before any X and would not be open yet, so all five
    // entries are kept. In the third no level is completed twice.
    for (const eCase& c : {eCase{"X again once its second parent is done", {"P1", "X", "P2", "X"}, 3},
                           eCase{"C done between X's completions", {"P1", "X", "C", "P2", "X"}, 5},
                           eCase{"X opened again, not done", {"P1", "X", "P2"}, 3}}) {
        SCOPED_TRACE(c.what);
        auto played = std::make_unique<Campaign>();
        CampaignBuilder build(*played);
        build.Level("P1", true);
        build.Level("P2", true);
        build.Level("X");
        // C keeps its completion when X is played a second time, so the stored list has to
        // reproduce that completion at a point where C is open.
        build.Level("C").repeatable = false;
        build.Link("P1", {"X"});
        build.Link("P2", {"X"});
        build.Link("X", {"C"});
        for (const char* level : c.completions) played->CompleteLevel(level, 3);
        EXPECT_EQ(c.listed, played->completedLevels.Size()) << "a level listed again only where the shorter list would not replay";
        LevelStateList states;
        played->StoreState(states);

        auto reloaded = std::make_unique<Campaign>();
        // The reload starts from the same graph with its progress cleared, so whatever matches
        // below was rebuilt from the stored states.
        reloaded->CopyFrom(*played);
        reloaded->ClearCompleted();
        reloaded->LoadState(states);
        for (int i = 0; i < played->LevelCount(); ++i) {
            const Level& was = played->LevelAt(i);
            const Level& is = reloaded->LevelAt(i);
            EXPECT_EQ(was.state, is.state) << played->Text(was.levelName);
            EXPECT_EQ(was.lastCompleteResult, is.lastCompleteResult) << played->Text(was.levelName);
            EXPECT_EQ(was.hidden, is.hidden) << played->Text(was.levelName);
        }
    }
    EXPECT_TRUE(logs.error.lines.empty());
}

TEST_F(CampaignState, ResetKeepsHiddenMarksAndTheCompletedMark) {
    campaign->CompleteLevel("R", 3);
    // Clearing the mark this way leaves the progress of the levels alone; setting it, as below,
    // resets them.
    campaign->SetCompleted(false);
    EXPECT_TRUE(campaign->LevelAt(0).IsCompleted());
    campaign->SetCompleted(true);
    EXPECT_TRUE(campaign->completed);
    // R is a root, so the reset returns it to available and not to closed.
    EXPECT_TRUE(campaign->LevelAt(0).IsAvailable());
    EXPECT_EQ(Level::resultNone, campaign->LevelAt(0).lastCompleteResult);
    EXPECT_TRUE(campaign->completedLevels.Empty());
    EXPECT_TRUE(campaign->FindLevel(std::string_view("Z"))->hidden);

    campaign->ClearCompleted();
    EXPECT_FALSE(campaign->completed);
}

TEST_F(CampaignState, UnknownNamesAreReportedAndLeaveThePoolAlone) {
    // Fill the pool to its last character: interning a profile's name would end the program.
    const int used = campaign->charPool.GetPoolSize();
    // Each stored string takes one character more than its length, hence the - 1: with u
    // characters used, a string of kCapacity - u - 1 fills the pool exactly.
    campaign->charPool.Add(std::string(static_cast<size_t>(StdLib::CharPool::kCapacity - used - 1), 'p'));
    ASSERT_EQ(StdLib::CharPool::kCapacity, campaign->charPool.GetPoolSize());

    LevelStateList states;
    states.Add({"Atlantis", 3, false});
    states.Add({"R", 3, false});
    states.Add({"H", -3, false});  // only the hidden mark
    states.Add({"r", 3, false});   // profile names match exactly
    // LoadState has to find levels by comparing text. An unknown name is reported and skipped, and
    // the entries after it still apply.
    campaign->LoadState(states);

    ASSERT_EQ(2u, logs.error.lines.size());
    EXPECT_THAT(logs.error.lines[0], HasSubstr("[ServerLoadState() ] Level \"Atlantis\" not present in campaign"));
    EXPECT_THAT(logs.error.lines[1], HasSubstr("Level \"r\" not present in campaign"));
    EXPECT_TRUE(campaign->LevelAt(0).IsCompleted());
    // Completing R opens A and B but not H, so H can have been revealed only by its own entry,
    // even though that entry completes nothing.
    EXPECT_FALSE(campaign->FindLevel(std::string_view("H"))->hidden);
    EXPECT_EQ(StdLib::CharPool::kCapacity, campaign->charPool.GetPoolSize());
}

TEST_F(CampaignState, AProfileThatDoesNotMatchTheGraphIsReportedNotAsserted) {
    CampaignTest::TestBoxes boxes;
    LevelStateList states;
    states.Add({"C", 3, false});  // C cannot be played before R and A
    states.Add({"R", 3, false});
    campaign->LoadState(states);

    EXPECT_TRUE(boxes.asserts.empty());
    ASSERT_EQ(1u, logs.error.lines.size());
    // The entry is refused with a log line and no message box, and reading goes on to R. C is not
    // tried again afterwards.
    EXPECT_THAT(logs.error.lines[0], HasSubstr("Level \"C\" cannot be completed in campaign: it is not available"));
    EXPECT_TRUE(campaign->LevelAt(0).IsCompleted());
    EXPECT_FALSE(campaign->FindLevel(std::string_view("C"))->IsCompleted());
    EXPECT_FALSE(campaign->completed);
}

TEST_F(CampaignState, RestoreStateReadsTheXmlForm) {
    // RestoreState checks the node's name and reads a name and a result from each Level child.
    TXML::Node node("Campaign");
    const char* names[] = {"R", "A"};
    for (const char* name : names) {
        TXML::Node& level = node.AddNode("Level");
        level.AddString("name", name);
        level.AddInt("lastCompleteResult", 3);
    }
    campaign->LevelAt(4).hidden = true;
    campaign->RestoreState(node);
    EXPECT_TRUE(campaign->FindLevel(std::string_view("A"))->IsCompleted());
    EXPECT_TRUE(campaign->FindLevel(std::string_view("C"))->IsAvailable());
    // Completing R opened both A and B; choosing A then closed B.
    EXPECT_TRUE(campaign->FindLevel(std::string_view("B"))->IsClosed());
    // Entries restore with hidden false, and opening H reveals it.
    EXPECT_FALSE(campaign->FindLevel(std::string_view("H"))->hidden);

    TXML::Node wrong("Progress");
    EXPECT_THROW(campaign->RestoreState(wrong), TXML::ENodeNameCheckFailed);
    // The node name is right here, so the check that fails is the one for the missing result.
    TXML::Node missing("Campaign");
    missing.AddNode("Level").AddString("name", "R");
    EXPECT_THROW(campaign->RestoreState(missing), TXML::EValueNotFound);
}

TEST_F(CampaignState, ARefusedStateNodeLeavesTheProgressAsItWas) {
    campaign->CompleteLevel("R", 3);
    campaign->CompleteLevel("A", 2);
    const std::vector<Snapshot> before = Take();

    // Even positions name A and odd ones R, each with result 3. Applying even the first entries
    // would move A from 2 to 3, which the snapshot would show.
    auto entries = [](int count) {
        TXML::Node node("Campaign");
        for (int i = 0; i < count; ++i) {
            TXML::Node& level = node.AddNode("Level");
            level.AddString("name", i % 2 ? "R" : "A");
            level.AddInt("lastCompleteResult", 3);
        }
        return node;
    };
    // Three good entries stand before the bad one, so RestoreState must read and check the whole
    // node before it changes any level.
    TXML::Node lastIncomplete = entries(3);
    lastIncomplete.AddNode("Level").AddString("name", "C");
    struct Case {
        const char* what;
        TXML::Node node;
        const char* message;
    };
    const Case cases[] = {
        {"one entry past the capacity", entries(Campaigns::kMaxLevels + 1),
         "TXML::Node(Campaign)->RestoreState(): 29 level entries, at most 28"},
        {"far past the capacity", entries(5000), "5000 level entries, at most 28"},
        {"an entry without its result", lastIncomplete, "cannot find value 'lastCompleteResult'"},
    };
    // An overflowing list would raise a fatal box, and the exception thrown for it is no
    // TXMLException. It would escape the catch below and fail the test.
    CampaignTest::TestBoxes boxes;
    for (const Case& c : cases) {
        try {
            campaign->RestoreState(c.node);
            // Reached only when RestoreState returns without throwing.
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const TXML::TXMLException& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.what;
        }
        EXPECT_EQ(before, Take()) << c.what;
    }
    EXPECT_TRUE(boxes.asserts.empty());

    // The capacity itself is accepted.
    campaign->RestoreState(entries(Campaigns::kMaxLevels));
    // The 28th entry has i = 27, which is odd, so the list ends with R.
    EXPECT_TRUE(campaign->FindLevel(std::string_view("R"))->IsCompleted());
}

TEST_F(CampaignState, TheXmlFormHoldsWhatRestoreStateReads) {
    campaign->CompleteLevel("R", 3);
    campaign->CompleteLevel("A", 2);
    TXML::Node node("Campaign");
    campaign->StoreStateXml(node);
    ASSERT_EQ(6, node.GetNodeCount());
    // The order is that of StoreState: R and A as played, then the rest in array order. C was
    // opened by A but not played, so it has -3 like the closed and hidden levels.
    const struct {
        const char* name;
        int result;
    } expected[] = {{"R", 3}, {"A", 2}, {"B", -3}, {"C", -3}, {"H", -3}, {"Z", -3}};
    for (int i = 0; i < node.GetNodeCount(); ++i) {
        const TXML::Node& entry = node.GetNode(i);
        EXPECT_EQ("Level", entry.GetName());
        EXPECT_EQ(expected[i].name, entry.GetString("name"));
        EXPECT_EQ(expected[i].result, entry.GetInt("lastCompleteResult"));
    }

    auto restored = std::make_unique<Campaign>();
    restored->CopyFrom(*campaign);
    restored->ClearCompleted();
    restored->RestoreState(node);
    // Hidden marks are left out of the comparison because entries restore with hidden false, so Z
    // would differ.
    for (int i = 0; i < campaign->LevelCount(); ++i) {
        EXPECT_EQ(campaign->LevelAt(i).state, restored->LevelAt(i).state) << i;
        EXPECT_EQ(campaign->LevelAt(i).lastCompleteResult, restored->LevelAt(i).lastCompleteResult) << i;
    }
}

}  // namespace
