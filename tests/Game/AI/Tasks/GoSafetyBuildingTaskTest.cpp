// The refuge: which buildings take a unit, a resting hero's stay (tax card paid in, rest bought,
// the sleep of its "sleep_in_guild" time, out once healed and served), a unit leaving the game
// (deleted on entry, a hero later, or freed), an ordered stay, when an attack is ignored, and the
// saved movement with its timers.
#include "Game/AI/Tasks/GoSafetyBuildingTask/GoSafetyBuildingTask.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Game/AI/Deadline.h"
#include "Game/AI/PathsFinder/PathsFinder.h"
#include "Game/AI/Task/TaskRegistry.h"
#include "Game/AI/Tasks/GoSafetyBuildingStaticParams.h"
#include "Game/AI/Tasks/GoSafetyBuildingTask/GoSafetyBuildingFearTask.h"
#include "Game/AI/Tasks/OrderSuccesses.h"
#include "Game/AI/Tasks/RefugeFixture.h"
#include "Game/Death/Death.h"
#include "engine/core/DebugCapture.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "support/SdlRoundTrip.h"

namespace HeroTasksTest {
namespace {

using namespace Game::AI;

// The tests step a task by hand. Start takes the route through a proposal and Candidates looks at
// the selection alone, each on a fresh task, so nothing carries over between calls. The static
// params default to a plain rest; their two flags are leaving the game first and an ordered stay
// second.
class GoSafetyBuilding : public Refuge {
protected:
    // The unit's refuge task with the parameters, started on its proposal; null when none came.
    template <class T = GoSafetyBuildingTask>
    std::unique_ptr<T> Start(xEntity::eEntity* unit, const GoSafetyBuildingStaticParams& params = {}) {
        auto task = TaskOf<T>(unit);
        // The order matters: the proposal puts the chosen building into the task, and Activate
        // then starts on it. Without a proposal the task is dropped unstarted, so a caller that
        // expects one has to check for null before using it.
        if (!Task::ProposeAndApply(*task, &params)) return nullptr;
        task->Activate();
        return task;
    }
    template <class T = GoSafetyBuildingTask>
    std::vector<xEntity::eEntity*> Candidates(xEntity::eEntity* unit, const GoSafetyBuildingStaticParams& params = {}) {
        auto task = TaskOf<T>(unit);
        Task::CandidateList candidates;
        task->CollectCandidates(&params, candidates);
        return candidates;
    }
    // Walks the unit in: arrived at the door, faded out, counted inside.
    static int WalkIn(Task& task, xEntity::eEntity* unit, xEntity::eEntity* building) {
        // The arrival is forced rather than walked, so the steps counted begin at the door.
        // StepsUntil gives the number of steps taken, or -1 when the condition did not come true
        // within its limit, which is why callers ask for more than 0.
        Arrive(unit);
        return StepsUntil(task, [&] { return Inside(building, unit); });
    }
};

TEST_F(GoSafetyBuilding, BothTasksAreRegisteredWithTheirPicturesAndTakeCandidatesScoringZero) {
    EXPECT_TRUE(TaskRegistry::IsRegistered("GoSafetyBuildingTask"));
    EXPECT_TRUE(TaskRegistry::IsRegistered("GoSafetyBuildingFearTask"));
    GoSafetyBuildingTask rest;
    GoSafetyBuildingFearTask fear;
    EXPECT_EQ(rest.GetTextKey(), "#ai_GoSafetyBuildingTask");
    EXPECT_EQ(fear.GetTextKey(), "#ai_GoSafetyBuildingFearTask");
    // Neither task demands a score above zero, so a building scored at 0 can still be proposed.
    EXPECT_FALSE(rest.RequiresPositiveScore());
    EXPECT_FALSE(fear.RequiresPositiveScore());
}

TEST_F(GoSafetyBuilding, ABuildingTakesAUnitOfItsKingdomThatMayPayAndRestThere) {
    xEntity::eEntity* hero = Make("walker", "red");
    struct Case {
        const char* what;
        const char* kind;
        const char* kingdom;
        float price;
        bool kept;
    };
    // The walker's purse holds 200, so a rest at 200 is accepted and one at 250 is not: the bound
    // includes the whole purse. The tavern row differs from the first in its kind alone, so its
    // refusal comes from the card and not from price or kingdom.
    for (const Case c : {Case{"own inn, affordable", "inn", "red", 50.0f, true}, Case{"rest dearer than the purse", "inn", "red", 250.0f, false},
                         Case{"rest at exactly the purse", "inn", "red", 200.0f, true}, Case{"an ally's inn", "inn", "green", 50.0f, false},
                         Case{"a card the machine refuses", "tavern", "red", 50.0f, false}}) {
        SCOPED_TRACE(c.what);
        xEntity::eEntity* inn = Inn(c.kind, c.kingdom, c.price);
        const auto kept = Candidates(hero);
        EXPECT_EQ(std::find(kept.begin(), kept.end(), inn) != kept.end(), c.kept);
        // Each row removes its building again. An affordable red inn left standing would still be
        // a candidate and would spoil the checks for an empty list further down.
        xEntity::Delete(inn);
    }
    // Critical and under construction are no refuge; neither is a dead building.
    xEntity::eEntity* inn = Inn();
    // One inn goes through all three states. It counts again at 100 health, which shows that the
    // first empty list came from the low health and the last one from the upgrade.
    SetHealth(inn, 4.0f);
    EXPECT_TRUE(Candidates(hero).empty()) << "critical";
    SetHealth(inn, 100.0f);
    EXPECT_EQ(Candidates(hero).size(), 1u);
    BuildingOf(inn).StartUpgrade(0);
    EXPECT_TRUE(Candidates(hero).empty()) << "under construction";
}

TEST_F(GoSafetyBuilding, ALordRestsInATavernWithoutItsCardButFleesOnlyWhereItIsAccepted) {
    xEntity::eEntity* lord = Make("walker", "red");
    // The lord is an ordinary walker apart from this id, so the different choice below comes from
    // the id. Resting, it gets the tavern whose card a plain walker was refused; fleeing, it falls
    // under the card rule like any walker and gets the inn.
    Game::Unit::FromEntity(lord)->SetLordId("lord_1");
    xEntity::eEntity* tavern = Inn("tavern");
    xEntity::eEntity* inn = Inn("inn");
    EXPECT_EQ(Candidates(lord), std::vector<xEntity::eEntity*>{tavern}) << "a lord's halls only";
    EXPECT_EQ(Candidates<GoSafetyBuildingFearTask>(lord), std::vector<xEntity::eEntity*>{inn}) << "fleeing, its card must be taken";
}

TEST_F(GoSafetyBuilding, LeavingTheGameHeadsForTheFirstCastleOfTheKingdomAndAPeasantForItsOwnBuilding) {
    xEntity::eEntity* hero = Make("walker", "red");
    // The first flag sends the unit out of the game, which replaces the search for an inn by a
    // search for a castle.
    const GoSafetyBuildingStaticParams die(true, false);
    EXPECT_TRUE(Candidates(hero, die).empty()) << "no castle";
    EXPECT_EQ(Start(hero, die), nullptr) << "nothing started";
    // The blue castle is placed before the red ones, so picking simply the first castle would fail
    // here. Of the two red castles the earlier one is expected as the sole candidate, not both.
    Place("castle", "blue");
    xEntity::eEntity* castle = Place("castle", "red");
    Place("castle", "red");
    EXPECT_EQ(Candidates(hero, die), std::vector<xEntity::eEntity*>{castle});
    EXPECT_TRUE(Candidates<GoSafetyBuildingFearTask>(hero, die).empty()) << "no flight out of the game";

    xEntity::eEntity* peasant = Make("peasant", "red");
    xEntity::eEntity* home = Inn();
    Inn();
    // Ownership narrows the choice to one building: the second inn is just as suitable by kingdom
    // and price, yet it must not appear in the list.
    ASSERT_TRUE(Game::Unit::SetOwnerBuilding(peasant, home));
    EXPECT_EQ(Candidates(peasant), std::vector<xEntity::eEntity*>{home});
}

// A refuge is a building the unit can go into: a home with a door for its level. One without (a
// guard tower built so) is nobody's refuge, not even a peasant's own, and is passed over without a
// report.
TEST_F(GoSafetyBuilding, AUnitTakesRefugeOnlyInABuildingItCanGoInto) {
    xEntity::eEntity* hero = Make("walker", "red");
    xEntity::eEntity* doorless = Inn("doorless");
    xEntity::eEntity* inn = Inn();
    xEntity::eEntity* peasant = Make("peasant", "red");
    // Captures from here on, so that a report made while candidates are collected or a start is
    // tried would show up in the last check.
    xDebug::eCapture reports;
    EXPECT_EQ(Candidates(hero), std::vector<xEntity::eEntity*>{inn}) << "both sell it rest";
    EXPECT_EQ(Candidates<GoSafetyBuildingFearTask>(hero), std::vector<xEntity::eEntity*>{inn});
    // Being the owner's building does not override the door rule, and the peasant is not sent to
    // the inn with a door instead: it ends up with no candidate at all.
    ASSERT_TRUE(Game::Unit::SetOwnerBuilding(peasant, doorless));
    EXPECT_TRUE(Candidates(peasant).empty()) << "a home it cannot go into";
    EXPECT_TRUE(Candidates<GoSafetyBuildingFearTask>(peasant).empty());
    EXPECT_EQ(Start(peasant), nullptr);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(reports.Texts().empty()) << reports.Texts().front();
}

TEST_F(GoSafetyBuilding, ABuildingWithoutADoorIsReportedAndNeverProposed) {
    xEntity::eEntity* hero = Make("walker", "red");
    xEntity::eEntity* doorless = Place("doorless", "red");
    GoSafetyBuildingTask rest;
    rest.Init(hero, nullptr, &scorer);
    xDebug::eCapture reports;
    PathsFinder finder(hero);
    // The building is handed over directly, past the selection of candidates that would have
    // skipped it in silence. At this later stage a missing door yields no proposal and exactly one
    // report.
    EXPECT_EQ(rest.MakeProposal(finder, 1.0f, doorless), nullptr);
    // Stops the test here if the count is wrong, because the next line indexes the first report.
    ASSERT_EQ(reports.Texts().size(), 1u);
    EXPECT_EQ(reports.Texts()[0], "Door point \"door_p\" for building [doorless] not found!");
}

// The resting hero of the property (4 s) and the one without (10 s): the tax card is paid in and
// rest bought on entry; out only once the rest is delivered, the health full and the sleep over.
TEST_F(GoSafetyBuilding, ARestingHeroPaysInBuysRestSleepsItsTimeAndLeavesOnceHealedAndServed) {
    // Both kinds run through the same stay, so the expected sleep is the one number that differs
    // between the rows.
    for (const auto& [kind, sleep] : {std::pair{"walker", 4.0f}, std::pair{"sleeper", 10.0f}}) {
        SCOPED_TRACE(kind);
        xEntity::eEntity* hero = Make(kind, "red");
        xEntity::eEntity* inn = Inn();
        SetHealth(hero, 40.0f);
        auto rest = Start(hero);
        ASSERT_NE(rest, nullptr);
        ASSERT_GT(WalkIn(*rest, hero, inn), 0);
        // Taken in the step of entry, as the length of the stay is measured from here and not from
        // the start of the walk.
        const uint32_t entered = eQuantImpl::current;
        EXPECT_EQ(TaxPurse(hero), 0.0f);
        // The till takes 30 from the tax card and 50 for the rest, 80 together. Only the rest
        // comes out of the hero's own purse, 200 - 50 = 150; the 30 leave the separate tax purse,
        // which ends at 0.
        EXPECT_EQ(Till(inn), 30.0f + 50.0f) << "the tax card and the rest";
        EXPECT_EQ(Purse(hero), 150.0f);
        EXPECT_FALSE(rest->Movement().isComplete);
        // The tolerance covers the stepping: eight steps make a second, so one step is 0.125 s and
        // the timer may be read up to a step late.
        EXPECT_NEAR(SecondsLeft(rest->Movement().sleepTimer), sleep, 0.2f);
        // The rest heals while it lasts; it is over with its delivery.
        EXPECT_EQ(StepsUntil(*rest, [&] { return !Inside(inn, hero); }, 16), -1) << "served yet";
        // Health and delivery are settled early on purpose. The sleep is then the one condition
        // left, and the time of leaving can be compared with it directly.
        SetHealth(hero, 100.0f);
        Delivered(*rest);
        ASSERT_GT(StepsUntil(*rest, [&] { return !Inside(inn, hero); }), 0);
        EXPECT_NEAR((eQuantImpl::current - entered) / 1000.0f, sleep, 0.2f) << "out when the sleep is over";
        EXPECT_EQ(rest->Movement().sleepTimer, 0u) << "slept out";
        EXPECT_EQ(StepsUntil(*rest, [&] { return rest->GetStatus() == TASK_DONE; }, 16), 8) << "a second to fade in";
        // Still 150 after the whole stay: waiting inside for several seconds must not buy a second
        // rest.
        EXPECT_EQ(Purse(hero), 150.0f) << "one stay bought";
        // Leaves the next hero with its own inn as the one building to go to.
        xEntity::Delete(inn);
    }
}

TEST_F(GoSafetyBuilding, AUnitLeavingTheGameVanishesOnEntryAHeroLaterUnlessFreed) {
    xEntity::eEntity* castle = Inn("castle");
    {
        xEntity::eEntity* peasant = Make("peasant", "red");
        auto leave = Start(peasant, GoSafetyBuildingStaticParams(true, false));
        ASSERT_NE(leave, nullptr);
        Arrive(peasant);
        // WalkIn would not do here, since it waits for the unit to be counted inside. The peasant
        // is deleted on entry and does not show up among those in the castle.
        EXPECT_GT(StepsUntil(*leave, [&] { return peasant->Deleted(); }), 0);
        EXPECT_FALSE(Inside(castle, peasant));
    }
    xEntity::eEntity* hero = Make("walker", "red");
    SetHealth(hero, 30.0f);
    auto leave = Start(hero, GoSafetyBuildingStaticParams(true, false));
    ASSERT_GT(WalkIn(*leave, hero, castle), 0);
    // The hero came with 30 health and is at 100 as soon as it is inside, before the wait begins.
    EXPECT_EQ(HealthOf(hero), 100.0f) << "healed for good";
    const uint32_t entered = eQuantImpl::current;
    ASSERT_GT(StepsUntil(*leave, [&] { return hero->Deleted(); }), 0);
    // Unlike the peasant, the hero waits 20 s inside before it is deleted, which leaves time for
    // it to be freed.
    EXPECT_NEAR((eQuantImpl::current - entered) / 1000.0f, 20.0f, 0.2f);

    // Freed by its jailer (82), a hero waiting to leave the game comes out instead.
    xEntity::eEntity* prisoner = Make("walker", "red");
    auto freed = Start(prisoner, GoSafetyBuildingStaticParams(true, false));
    ASSERT_GT(WalkIn(*freed, prisoner, castle), 0);
    xEntity::eNotify free(82);
    freed->OnNotify(free);
    // Done within 16 steps, about 2 s, so the notification ended the stay and not the 20 s wait.
    EXPECT_GT(StepsUntil(*freed, [&] { return freed->GetStatus() == TASK_DONE; }, 16), 0);
    EXPECT_FALSE(prisoner->Deleted());
    EXPECT_FALSE(freed->Movement().isDie) << "ready for another visit";
}

TEST_F(GoSafetyBuilding, AnOrderedUnitStaysUntilItsNextOrderAndIgnoresAttacks) {
    xEntity::eEntity* hero = Make("walker", "red");
    xEntity::eEntity* inn = Inn();
    auto ordered = TaskOf<GoSafetyBuildingTask>(hero);
    const GoSafetyBuildingStaticParams order(false, true);
    // An order names its building itself, so the task gets a ready proposal and no candidates are
    // collected or scored.
    const GoSafetyBuildingSuccess proposal(100.0f, "GoSafetyBuildingTask", inn);
    ordered->SetParams(&order, &proposal);
    ordered->Activate();
    ASSERT_GT(WalkIn(*ordered, hero, inn), 0);
    EXPECT_EQ(ordered->Movement().sleepTimer, 0u) << "no sleep when ordered";
    // Forty steps are 5 s, longer than the 4 s a walker sleeps when it rests by itself. An ordered
    // stay therefore does not end by time.
    EXPECT_EQ(StepsUntil(*ordered, [&] { return !Inside(inn, hero); }, 40), -1);
    // True means that the task has dealt with the attack and the unit does not turn on the
    // attacker.
    EXPECT_TRUE(ordered->ReactToAttack(Make("rogue", "blue")));
    xEntity::eNotify next(83);
    // Notification 83 stands for the next order and is what lets the unit out.
    ordered->OnNotify(next);
    EXPECT_GT(StepsUntil(*ordered, [&] { return ordered->GetStatus() == TASK_DONE; }, 40), 0);
}

TEST_F(GoSafetyBuilding, ARestingUnitTurnsOnAnAttackerFromHalfItsHealthAFleeingOneNever) {
    xEntity::eEntity* hero = Make("walker", "red");
    xEntity::eEntity* enemy = Make("rogue", "blue");
    GoSafetyBuildingTask rest;
    GoSafetyBuildingFearTask fear;
    rest.Init(hero, nullptr, &scorer);
    fear.Init(hero, nullptr, &scorer);
    struct Case {
        float health;
        xEntity::eEntity* attacker;
        bool ignored;
    };
    // Half health itself still counts as fit to fight: 50.0 of 100 turns on the attacker, 49.9
    // does not. Without an attacker there is nobody to turn on, so the attack is ignored even at
    // full health.
    for (const Case c : {Case{50.0f, enemy, false}, Case{100.0f, enemy, false}, Case{49.9f, enemy, true}, Case{100.0f, nullptr, true}}) {
        SetHealth(hero, c.health);
        EXPECT_EQ(rest.ReactToAttack(c.attacker), c.ignored) << c.health;
        EXPECT_TRUE(fear.ReactToAttack(c.attacker)) << c.health;
    }
}

TEST_F(GoSafetyBuilding, ASavedStayKeepsItsTimersSecondsAndRefusesBadOnes) {
    xEntity::eEntity* hero = Make("walker", "red");
    xEntity::eEntity* inn = Inn();
    SetHealth(hero, 40.0f);
    auto rest = Start(hero);
    ASSERT_GT(WalkIn(*rest, hero, inn), 0);
    // The clock counts milliseconds. Moving it by hand, without stepping the task, makes the
    // seconds left an exact number that can be looked up in the saved text.
    eQuantImpl::current += 500;  // 3.5 s of the 4 s sleep left
    std::string text;
    auto loaded = TaskOf<GoSafetyBuildingTask>(hero);
    // Stores, loads into a second task and stores again; the saved text is kept for the checks
    // that follow.
    ASSERT_TRUE(TestSupport::SdlStoreLoadStore(*rest, *loaded, &SaveTask, &LoadTask, &text));
    EXPECT_NE(text.find("{usebuildingtask"), std::string::npos) << text;
    // Pins the order of the saved form: the order flag stands before the block of the movement.
    EXPECT_LT(text.find("{is_order"), text.find("{gosafetybuildingmovement")) << text;
    EXPECT_NE(text.find("{sleep_timer 3.5}"), std::string::npos) << text;
    EXPECT_EQ(text.find("delete_timer"), std::string::npos) << "only a timer that is set";
    // Ten seconds pass between save and load, more than the sleep had left. A saved due time would
    // have run out by now; saved seconds start again from the moment of loading.
    eQuantImpl::current += 10000;
    auto later = TaskOf<GoSafetyBuildingTask>(hero);
    auto reader = xIo::xSdl::eReader::FromText(text, "<refuge>");
    later->Load(reader);
    EXPECT_NEAR(SecondsLeft(later->Movement().sleepTimer), 3.5f, 0.01f) << "3.5 s after the load";
    // Loading puts the unit back inside and makes the use of the building the current step, so the
    // stay goes on without a new walk to the door.
    EXPECT_TRUE(later->Use().InBuilding());
    EXPECT_EQ(later->GetCurrentTask(), &later->Use());

    GoSafetyBuildingMovement movement;
    // The movement is also read alone from a partial text. The unknown timer block is passed over
    // without an error, and the delete timer behind it is still read.
    auto older = xIo::xSdl::eReader::FromText("{complit false} {timer {x 1}} {delete_timer 2.0}", "<refuge>");
    movement.Load(older);
    EXPECT_FALSE(movement.isComplete);
    EXPECT_NEAR(SecondsLeft(movement.deleteTimer), 2.0f, 0.01f);
    // A time left must be a finite number and not negative; anything else is refused as a format
    // error instead of being turned into a due time.
    for (const char* bad : {"{sleep_timer -1.0}", "{delete_timer nan}", "{sleep_timer inf}"}) {
        auto broken = xIo::xSdl::eReader::FromText(bad, "<refuge>");
        EXPECT_THROW(movement.Load(broken), xIo::xSdl::EFormat) << bad;
    }
}

}  // namespace
}  // namespace HeroTasksTest
