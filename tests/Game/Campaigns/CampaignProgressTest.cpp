/*
 * Plays small campaign graphs level by level and checks which levels open, close, stay complete or
 * become visible. A test builds levels and links with CampaignBuilder, calls CompleteLevel with a
 * grade from 1 to 3, and then looks at the level states and the collected lists. Completing a
 * level acts on its children, which may open, and on its siblings, which may close, so the order
 * of the calls is part of what is tested. Levels ask a conditions checker about extra
 * requirements; the StateChecker used here is built on the campaign and on a set of finished
 * quests that a test can fill.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Campaigns/Campaign.h"
#include "Game/Campaigns/CampaignTestSupport.h"
#include "support/LogCapture.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Campaigns::Campaign;
using Campaigns::Level;
using CampaignTest::CampaignBuilder;
using CampaignTest::Names;

// Keeps the order in which the campaign collects the levels, so the expectations test the walk
// through the graph as well as its result.
std::vector<std::string> Available(Campaign& campaign) {
    Campaign::LevelPtrList list;
    campaign.CollectAvailableLevels(list);
    return Names(campaign, list);
}

std::vector<std::string> Completed(Campaign& campaign) {
    Campaign::LevelPtrList list;
    campaign.CollectCompletedLevels(list);
    return Names(campaign, list);
}

// Roots A and Q. A leads to X, Y and the silver bonus S (a movie); Q leads to X too; X leads to
// F, which also needs S complete. Y and F end the campaign.
class SixLevels : public testing::Test {
protected:
    // The checker takes a reference to the campaign, so campaign must stay declared before
    // checker.
    SixLevels() : campaign(std::make_unique<Campaign>()), checker(*campaign) {
        CampaignBuilder build(*campaign);
        campaign->SetName("Saga");
        build.Level("A", true);
        build.Level("Q", true);
        build.Level("X").repeatable = false;
        build.Level("Y");
        Level& bonus = build.Level("S");
        // The bonus opens only if its parent is completed with silver, 2, or better.
        bonus.condition = Level::resultSilver;
        bonus.isMovieOnly = true;
        Level& final = build.Level("F");
        final.conditionsOperator = Level::operatorAnd;
        // The requirement is held as a reference into the campaign's pool, so the name is interned
        // there and not kept as a separate string.
        final.levelsToComplete.Add(campaign->charPool.Intern("S"));
        build.Link("A", {"X", "Y", "S"});
        build.Link("Q", {"X"});
        build.Link("X", {"F"});
        campaign->SetConditionsChecker(&checker);
    }

    // Dereferences the result at once, so the name must be that of an existing level, in the same
    // letter case.
    Level& L(const char* name) { return *campaign->FindLevel(std::string_view(name)); }

    std::unique_ptr<Campaign> campaign;
    CampaignTest::StateChecker checker;
    TestSupport::LogCapture logs;
};

TEST_F(SixLevels, MovesThroughTheProgressionTable) {
    int callbacks = 0;
    const auto onComplete = [&] { ++callbacks; };
    EXPECT_THAT(Available(*campaign), ElementsAre("A", "Q"));
    EXPECT_TRUE(campaign->HasAvalibleLevels());

    // Grade 3 meets the silver condition, so the bonus opens along with X and Y. The list follows
    // the links: the children of A in link order, then the root Q.
    campaign->CompleteLevel("A", 3, onComplete);
    EXPECT_TRUE(L("A").IsCompleted());
    EXPECT_EQ(3, L("A").lastCompleteResult);
    EXPECT_THAT(Available(*campaign), ElementsAre("X", "Y", "S", "Q"));

    // The bonus is a movie without children: completing it ends nothing and closes nothing.
    campaign->CompleteLevel("S", 3, onComplete);
    EXPECT_FALSE(campaign->completed);
    EXPECT_EQ(0, callbacks);
    EXPECT_THAT(Available(*campaign), ElementsAre("X", "Y", "Q"));

    // X closes its alternative Y; the bonus is no alternative. F needs S, which is complete.
    campaign->CompleteLevel("X", 3, onComplete);
    EXPECT_TRUE(L("Y").IsClosed());
    EXPECT_TRUE(L("S").IsCompleted());
    EXPECT_TRUE(L("F").IsAvailable());
    EXPECT_THAT(Available(*campaign), ElementsAre("F", "Q"));

    // Q leads to X again, which is kept complete because it cannot be repeated.
    campaign->CompleteLevel("Q", 3, onComplete);
    EXPECT_TRUE(L("X").IsCompleted());
    EXPECT_EQ(3, L("X").lastCompleteResult);

    // F has no children and is an ordinary level, so it ends the campaign and runs the callback
    // for the first time.
    campaign->CompleteLevel("F", 3, onComplete);
    EXPECT_TRUE(campaign->completed);
    EXPECT_EQ(1, callbacks);
    EXPECT_FALSE(campaign->HasAvalibleLevels());
    EXPECT_THAT(Available(*campaign), ElementsAre());
    // The completed levels are collected along the links, which puts F behind X and ahead of S.
    // The completedLevels list below holds the order of play instead, where S comes second and F
    // last.
    EXPECT_THAT(Completed(*campaign), ElementsAre("A", "X", "F", "S", "Q"));
    std::vector<std::string> order;
    for (const StdLib::PoolRef& name : campaign->completedLevels) order.emplace_back(campaign->Text(name));
    EXPECT_THAT(order, ElementsAre("A", "S", "X", "Q", "F"));
}

TEST_F(SixLevels, CompletionIsLogged) {
    logs.Record(LogManager::DebugChannel);
    // The lower-case name still finds level A, and the log line repeats the name as it was passed
    // in.
    campaign->CompleteLevel("a", 2);
    ASSERT_EQ(1u, logs.debug.lines.size());
    EXPECT_THAT(logs.debug.lines[0], HasSubstr("[CampaignsCompleteLevel() ] ************* MakeComplete: a completeResult=2"));
}

// Bronze, 1, is below the silver condition of S, while 2 and 3 meet it. X has no such condition
// and opens with each of the grades.
TEST_F(SixLevels, TheGradeDecidesTheBonusLevel) {
    const struct {
        int result;
        int32_t bonusState;
    } cases[] = {{1, Level::stateClosed}, {2, Level::stateAvailable}, {3, Level::stateAvailable}};
    for (const auto& c : cases) {
        campaign->ResetState();
        // Starting from closed, grades 2 and 3 have to open the level themselves, and grade 1 has
        // to leave it shut.
        L("S").state = Level::stateClosed;
        campaign->CompleteLevel("A", c.result);
        EXPECT_EQ(c.bonusState, L("S").state) << "result " << c.result;
        EXPECT_TRUE(L("X").IsAvailable());
    }
}

// F requires S, which is merely available when X is completed, so F closes instead of opening. Y
// closes as the alternative to X, while the bonus S stays open, leaving S and Q to play.
TEST_F(SixLevels, ExtraConditionsThatFailCloseTheLevel) {
    campaign->CompleteLevel("A", 3);
    campaign->CompleteLevel("X", 3);  // S is not complete yet
    EXPECT_TRUE(L("F").IsClosed());
    EXPECT_THAT(Available(*campaign), ElementsAre("S", "Q"));

    // Without a checker every extra condition holds.
    campaign->ResetState();
    campaign->SetConditionsChecker(nullptr);
    campaign->CompleteLevel("A", 3);
    campaign->CompleteLevel("X", 3);
    EXPECT_TRUE(L("F").IsAvailable());
}

// Q is a second parent of X. Completing it after X opens X again and wipes the earlier result,
// where the fixture's setting of not repeatable would keep both.
TEST_F(SixLevels, ARepeatableLevelOpensAgain) {
    L("X").repeatable = true;
    campaign->CompleteLevel("A", 3);
    campaign->CompleteLevel("X", 3);
    campaign->CompleteLevel("Q", 3);
    EXPECT_TRUE(L("X").IsAvailable());
    EXPECT_EQ(Level::resultNone, L("X").lastCompleteResult);
    EXPECT_TRUE(campaign->HasAvalibleLevels());
}

// Y has no children, so completing it would normally end the campaign. Being a movie or being off
// the strategic map each prevents that, and they are tried one at a time, with a reset between
// them.
TEST_F(SixLevels, MovieFinalDoesNotCompleteTheCampaign) {
    L("Y").isMovieOnly = true;
    bool called = false;
    campaign->CompleteLevel("A", 3);
    campaign->CompleteLevel("Y", 3, [&] { called = true; });
    EXPECT_FALSE(campaign->completed);
    EXPECT_FALSE(called);

    // Nor does a level hidden from the strategic map.
    campaign->ResetState();
    L("Y").isMovieOnly = false;
    L("Y").showOnStrategicMap = false;
    campaign->CompleteLevel("A", 3);
    campaign->CompleteLevel("Y", 3);
    EXPECT_FALSE(campaign->completed);
}

TEST_F(SixLevels, FindingLevelsByName) {
    EXPECT_EQ(&L("A"), campaign->FindLevel(campaign->charPool.Find("A")));
    EXPECT_EQ(nullptr, campaign->FindLevel(std::string_view("a")));
    // FindAvailableLevel ignores letter case, unlike FindLevel above, and passes over levels that
    // are not open.
    EXPECT_EQ(&L("A"), campaign->FindAvailableLevel(std::string_view("a")));
    EXPECT_EQ(nullptr, campaign->FindAvailableLevel(std::string_view("X")));  // not reachable yet
    // A name that is not a level's, although pooled, finds nothing.
    EXPECT_EQ(nullptr, campaign->FindLevel(campaign->charPool.Find("Saga")));
    EXPECT_EQ(nullptr, campaign->FindLevel(StdLib::PoolRef()));
    // Looking up a text that was never pooled gives a reference of length 0 and adds nothing to
    // the pool.
    EXPECT_EQ(0, campaign->charPool.Find("nothing").len);
    EXPECT_EQ(nullptr, campaign->FindLevel(std::string_view("nothing")));
}

TEST_F(SixLevels, CompletingWhatCannotBePlayedChangesNothing) {
    // Collects failed asserts so that the test can go on and count them. It has to exist before
    // the calls that trigger them.
    CampaignTest::TestBoxes boxes;
    campaign->CompleteLevel("A", 3);
    campaign->CompleteLevel("X", 3);
    ASSERT_TRUE(L("Y").IsClosed());

    campaign->CompleteLevel("Y", 3);
    campaign->CompleteLevel("unknown", 3);
    // One assert for the closed level and one for the unknown name. Neither call may change a
    // state, a result or the list of two completed levels.
    ASSERT_EQ(2u, boxes.asserts.size());
    EXPECT_THAT(boxes.asserts[0], HasSubstr("Assert failed, completedLevel,"));
    EXPECT_THAT(boxes.asserts[0], HasSubstr("Campaigns::Campaign::CompleteLevel"));
    EXPECT_TRUE(L("Y").IsClosed());
    EXPECT_EQ(Level::resultNone, L("Y").lastCompleteResult);
    EXPECT_EQ(2, campaign->completedLevels.Size());
}

TEST_F(SixLevels, FindLevelStrongEndsTheProgramForAMissingLevel) {
    CampaignTest::TestBoxes boxes;
    EXPECT_EQ(&L("Q"), &campaign->FindLevelStrong(std::string_view("Q")));
    // With the test boxes in place the fatal error arrives as an exception, which lets its whole
    // message be compared.
    try {
        campaign->FindLevelStrong(std::string_view("Z"));
        FAIL();
    } catch (const CampaignTest::FatalErrorThrown& error) {
        EXPECT_STREQ("Level 'Z' no found in campaign 'Saga'", error.what());
    }
}

TEST_F(SixLevels, CompletingRevealsTheShowLevels) {
    L("F").hidden = true;
    L("Y").hidden = true;
    L("A").assignRules.showLevels.Add(campaign->charPool.Intern("F"));
    L("A").assignRules.showLevels.Add(campaign->charPool.Intern("ghost"));  // no such level: ignored

    Campaign::LevelPtrList hidden;
    // A is not hidden; it is put in first to show that the collected levels are added behind what
    // the list already holds.
    hidden.Add(&L("A"));
    campaign->CollectHiddenLevels(hidden);  // appends
    EXPECT_THAT(Names(*campaign, hidden), ElementsAre("A", "Y", "F"));

    campaign->CompleteLevel("A", 3);
    // F is revealed by the rule of A alone: its parent X has not been completed, so F has not been
    // opened.
    EXPECT_FALSE(L("F").hidden);
    EXPECT_FALSE(L("Y").hidden);  // opening a level reveals it
}

// P and R are roots; P leads to X and Y, R to Y.
class Siblings : public testing::TestWithParam<bool> {};

// Y is reached through R and completed before its other parent P. A repeatable Y is opened again
// by P and then closed when its sibling X is completed. A Y that cannot be repeated stays
// completed through both steps.
TEST_P(Siblings, ACompletedSiblingClosesUnlessItCannotBeRepeated) {
    const bool repeatable = GetParam();
    auto campaign = std::make_unique<Campaign>();
    CampaignBuilder build(*campaign);
    build.Level("P", true);
    build.Level("R", true);
    build.Level("X");
    build.Level("Y").repeatable = repeatable;
    build.Link("P", {"X", "Y"});
    build.Link("R", {"Y"});
    Level& y = *campaign->FindLevel(std::string_view("Y"));

    campaign->CompleteLevel("R", 3);
    campaign->CompleteLevel("Y", 3);
    campaign->CompleteLevel("P", 3);  // a parent of Y completes
    EXPECT_EQ(repeatable ? Level::stateAvailable : Level::stateCompleted, y.state);

    campaign->CompleteLevel("X", 3);  // a sibling completes
    EXPECT_EQ(repeatable ? Level::stateClosed : Level::stateCompleted, y.state);
}

// Runs the test with false and with true.
INSTANTIATE_TEST_SUITE_P(Repeatable, Siblings, testing::Bool());

// A and B share a child but are not alternatives to each other, so completing one leaves the other
// alone. C is reachable through both roots and must still be listed once.
TEST(CampaignProgress, TwoRootsLeadingToOneLevelCloseNothing) {
    auto campaign = std::make_unique<Campaign>();
    CampaignBuilder build(*campaign);
    build.Level("A", true);
    build.Level("B", true);
    build.Level("C");
    build.Link("A", {"C"});
    build.Link("B", {"C"});

    campaign->CompleteLevel("A", 3);
    EXPECT_THAT(Available(*campaign), ElementsAre("C", "B"));
    campaign->CompleteLevel("B", 3);
    EXPECT_THAT(Available(*campaign), ElementsAre("C"));
    EXPECT_TRUE(campaign->FindLevel(std::string_view("A"))->IsCompleted());
}

TEST(CampaignProgress, AvailableBonusLevelsDoNotLetThePlayerGoOn) {
    auto campaign = std::make_unique<Campaign>();
    CampaignBuilder build(*campaign);
    build.Level("A", true);
    build.Level("Bonus").condition = Level::resultBronze;
    build.Level("B");
    build.Level("C");
    build.Link("A", {"Bonus"});
    // B and C lead to each other; the search must not go round for ever.
    build.Link("B", {"C"});
    build.Link("C", {"B"});

    campaign->CompleteLevel("A", 3);
    EXPECT_TRUE(campaign->FindLevel(std::string_view("Bonus"))->IsAvailable());
    // The bonus is open, but a level with a grade condition does not count as a way forward, and B
    // and C are not linked to A yet.
    EXPECT_FALSE(campaign->HasAvalibleLevels());

    campaign->FindLevel(std::string_view("B"))->state = Level::stateCompleted;
    campaign->FindLevel(std::string_view("C"))->state = Level::stateCompleted;
    // Children are stored as level indices; level 0 is A, the first one built. The search can now
    // pass from A through the completed B to C, and from there back to B.
    campaign->LevelAt(0).children.Add(build.Index("B"));
    EXPECT_FALSE(campaign->HasAvalibleLevels());
    // One ordinary open level behind completed ones is enough for the search to succeed.
    campaign->FindLevel(std::string_view("C"))->state = Level::stateAvailable;
    EXPECT_TRUE(campaign->HasAvalibleLevels());
}

// Extra conditions: two levels to complete and one quest, under each operator.
TEST(CampaignProgress, ExtraConditionsCombineByTheirOperator) {
    // T gets its checker directly and is asked through CheckExtraConditions, so no level has to be
    // played. With no operator the listed levels are ignored, and with empty lists both operators
    // hold.
    auto campaign = std::make_unique<Campaign>();
    CampaignBuilder build(*campaign);
    build.Level("L1", true);
    build.Level("L2", true);
    Level& level = build.Level("T");
    CampaignTest::StateChecker checker(*campaign);
    level.checker = &checker;
    Level& l1 = *campaign->FindLevel(std::string_view("L1"));
    Level& l2 = *campaign->FindLevel(std::string_view("L2"));

    struct Case {
        int32_t op;
        std::vector<bool> levels;  // whether L1, L2 (as many as listed) are complete
        bool quest;                // a quest that must be done is listed
        bool questDone;
        bool expected;
    } cases[] = {
        {Level::operatorNone, {false}, false, false, true},
        {Level::operatorAnd, {}, false, false, true},
        {Level::operatorOr, {}, false, false, true},
        {Level::operatorAnd, {true, false}, false, false, false},
        {Level::operatorAnd, {true, true}, false, false, true},
        {Level::operatorAnd, {true, true}, true, false, false},
        {Level::operatorAnd, {true, true}, true, true, true},
        {Level::operatorOr, {false, false}, false, false, false},
        {Level::operatorOr, {false, true}, false, false, true},
        {Level::operatorOr, {false, false}, true, true, true},
    };
    for (const Case& c : cases) {
        level.conditionsOperator = c.op;
        // T is reused for all cases, so the requirements of the previous one must be cleared
        // first.
        level.levelsToComplete.Clear();
        level.questsToComplete.Clear();
        Level* slots[] = {&l1, &l2};
        // Lists only as many levels as the case names: {false} requires L1 alone, and {true,
        // false} requires both with L2 still open.
        for (size_t i = 0; i < c.levels.size(); ++i) {
            level.levelsToComplete.Add(slots[i]->levelName);
            slots[i]->state = c.levels[i] ? Level::stateCompleted : Level::stateAvailable;
        }
        checker.doneQuests.clear();
        if (c.quest) {
            level.questsToComplete.Add(Level::QuestCompleteType{campaign->charPool.Intern("dragon"), true, false});
            if (c.questDone)
                checker.doneQuests.insert("dragon");
        }
        // The case number comes from the address of c within the array, which works because c is a
        // reference and not a copy.
        EXPECT_EQ(c.expected, level.CheckExtraConditions()) << "operator " << c.op << ", case " << (&c - cases);
    }

    // A quest that must not be done.
    level.conditionsOperator = Level::operatorAnd;
    level.levelsToComplete.Clear();
    level.questsToComplete.Clear();
    // With the second field false the condition is reversed: it holds while the quest is not done
    // and fails as soon as it is.
    level.questsToComplete.Add(Level::QuestCompleteType{campaign->charPool.Intern("betrayal"), false, false});
    EXPECT_TRUE(level.CheckExtraConditions());
    checker.doneQuests.insert("betrayal");
    EXPECT_FALSE(level.CheckExtraConditions());
}

TEST(CampaignProgress, CollectionsFollowTheRoots) {
    auto campaign = std::make_unique<Campaign>();
    CampaignBuilder build(*campaign);
    build.Level("A", true);
    build.Level("B");
    build.Level("C");
    build.Level("D", true);
    build.Link("A", {"B", "C"});
    build.Link("B", {"C"});
    build.Link("D", {"C"});
    campaign->CompleteLevel("A", 3);
    // The order of the two steps matters: were C opened first and closed afterwards, the player
    // would be left without it.
    campaign->CompleteLevel("B", 3);  // closes C as B's sibling, then opens it as B's child
    // C can be reached from A, B and D, yet appears once, at the place where the walk first meets
    // it.
    EXPECT_THAT(Available(*campaign), ElementsAre("C", "D"));
    EXPECT_THAT(Completed(*campaign), ElementsAre("A", "B"));

    Campaign::LevelNameList names;
    campaign->CollectAvailableLevelNames(names);
    ASSERT_EQ(2, names.Size());
    EXPECT_EQ("C", campaign->Text(names[0]));

    Campaign::LevelPtrList all;
    // The null entry put in beforehand must not show up in the result, which is the four levels
    // alone.
    all.Add(nullptr);
    campaign->CollectLevels(all);
    EXPECT_THAT(Names(*campaign, all), ElementsAre("A", "B", "C", "D"));
}

}  // namespace
