#include "Game/AI/Behaviour/Behaviour.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Game/AI/AITunables.h"
#include "Game/AI/Behaviour/Order.h"
#include "Game/AI/Tasks/GoSafetyBuildingTask/GoSafetyBuildingFearTask.h"
#include "Game/AI/Tasks/GoSafetyBuildingTask/GoSafetyBuildingTask.h"
#include "Game/AI/Tasks/SearchAdventureTask/SearchAdventureTask.h"
#include "BehaviourFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/scene/Waypoints.h"
#include "Game/EntityExtenders/ExtenderLookup.h"

namespace BehaviourTest {
namespace {

using Game::AI::Behaviour;
using Game::AI::Order;

void Kill(xEntity::eEntity* unit) { Game::FindExtender<TestDeath>(unit)->Die(); }

TEST_F(BehaviourFixture, FirstThinkComesAtTheDrawnMomentThenEveryPeriodWithOneGateDrawPerThink) {
    GameMode(true);
    xEntity::eEntity* unit = Soldier();
    TestBehaviour& behaviour = BehaviourOf(unit);
    xRnd::eGenerator predict = xRnd::synced;
    Quant(1, 1);
    ASSERT_TRUE(behaviour.IsStarted());
    const uint32_t start = eQuantImpl::current;
    const float g = 4.0f * 0.1f;
    const float u = predict.Fraction();
    const float seconds = 1.5f * g + 0.9f * (-g + 2.0f * g * u);
    const uint32_t first = start + static_cast<uint32_t>(std::trunc(seconds * 1000.0f));
    EXPECT_EQ(behaviour.ThinkTimer(), first);
    EXPECT_GE(first - start, 240u);
    EXPECT_LE(first - start, 960u);

    std::vector<uint32_t> drawsAtThink;
    while (eQuantImpl::current < first + 350) {
        const uint32_t before = xRnd::synced.Counter();
        const std::size_t thinks = CountingTask::steps.size();
        Quant(1, 1);
        const uint32_t drawn = xRnd::synced.Counter() - before;
        if (CountingTask::steps.size() == thinks)
            EXPECT_EQ(drawn, 0u) << "a quant without a think drew at " << eQuantImpl::current;
        else
            drawsAtThink.push_back(drawn);
    }
    EXPECT_EQ(CountingTask::steps, (std::vector<uint32_t>{first, first + 100, first + 200, first + 300}));
    // The gate and the everyday step; the first think also starts the hero's remark timer.
    EXPECT_EQ(drawsAtThink, (std::vector<uint32_t>{3, 2, 2, 2}));
}

TEST_F(BehaviourFixture, ADueThinkThatTheGateRefusesStillSpendsItsDraw) {
    GameMode(true);
    Game::AI::BehaviourUpdateFrequency().Set(0.0f);
    xEntity::eEntity* unit = Soldier();
    Quant(1, 1);
    const uint32_t due = BehaviourOf(unit).ThinkTimer();
    while (eQuantImpl::current < due - 1) Quant(1, 1);
    const uint32_t before = xRnd::synced.Counter();
    Quant(10, 1);
    EXPECT_EQ(xRnd::synced.Counter() - before, 10u);
    EXPECT_TRUE(CountingTask::steps.empty());
    Game::AI::BehaviourUpdateFrequency().Reset();
}

TEST_F(BehaviourFixture, NothingTicksOutsideGameModeOrWhenDead) {
    xEntity::eEntity* unit = Soldier();
    Quant(1, 16);  // the scene's safety field arms its update timer with a draw of its own
    const uint32_t before = xRnd::synced.Counter();
    Quant(200, 16);
    EXPECT_FALSE(BehaviourOf(unit).IsStarted());

    GameMode(true);
    Kill(unit);
    Quant(200, 16);
    EXPECT_FALSE(BehaviourOf(unit).IsStarted());
    EXPECT_EQ(xRnd::synced.Counter(), before);
    EXPECT_TRUE(CountingTask::steps.empty());
}

struct PeerRun {
    std::vector<uint32_t> steps;
    uint32_t draws = 0;
    bool operator==(const PeerRun&) const = default;
};

TEST_F(BehaviourFixture, TwoPeersFromOneSeedThinkAtTheSameQuantsWithEqualDrawCounters) {
    // One peer's game: five soldiers from one seed of the synchronised generator, 3.2 s.
    auto RunPeer = [this](uint32_t seed) -> PeerRun {
        OpenScene();
        eQuantImpl::Reset();
        xRnd::Reset();
        xRnd::synced.SetState(seed);
        CountingTask::steps.clear();
        xScene::eScene::the->GameMode(true);
        std::vector<xEntity::eEntity*> units;
        for (int i = 0; i < 5; ++i) units.push_back(Soldier());
        Quant(200, 16);
        return {CountingTask::steps, xRnd::synced.Counter()};
    };
    const PeerRun first = RunPeer(1234u);
    const PeerRun second = RunPeer(1234u);
    EXPECT_FALSE(first.steps.empty());
    EXPECT_EQ(first, second);
    EXPECT_NE(RunPeer(98765u).steps, first.steps);
}

TEST_F(BehaviourFixture, AnOrderMeetingATaskThatMayNotBeInterruptedWaitsAndTheLastOneRunsWhenItEnds) {
    xEntity::eEntity* unit = Soldier();
    Quant(1, 16);
    TestBehaviour& behaviour = BehaviourOf(unit);
    behaviour.SetStrategy(Behaviour::GOLEM);
    behaviour.ExecuteOrder(Order("BlockingTask", nullptr));
    ASSERT_NE(Current(unit), nullptr);
    EXPECT_STREQ(Current(unit)->GetTypeName(), "BlockingTask");

    behaviour.ExecuteOrder(Order("WaitingTask", "first", false));
    behaviour.ExecuteOrder(Order("WaitingTask", "second", false));
    ASSERT_NE(behaviour.PendingOrder(), nullptr);
    EXPECT_EQ(behaviour.PendingOrder()->PathName(), "second");
    behaviour.Think();
    EXPECT_STREQ(Current(unit)->GetTypeName(), "BlockingTask");

    BlockingTask::finish = true;
    behaviour.Think();
    ASSERT_NE(Current(unit), nullptr);
    EXPECT_STREQ(Current(unit)->GetTypeName(), "WaitingTask");
    EXPECT_EQ(behaviour.PendingOrder(), nullptr);
    // Without a stand time the wait is over at once; the golem, without orders, goes back to its
    // everyday life.
    behaviour.Think();
    EXPECT_EQ(behaviour.CurrentStrategy(), Behaviour::EVERYDAY);
}

TEST_F(BehaviourFixture, OrdersToLockedFleeingOrDeadUnitsAreDropped) {
    const struct {
        const char* name;
        void (*prepare)(TestBehaviour&, xEntity::eEntity*);
    } cases[] = {
        {"locked", [](TestBehaviour& b, xEntity::eEntity*) { b.LockStun(); }},
        {"fleeing", [](TestBehaviour& b, xEntity::eEntity*) { LoadInto(b, "{is_safety_mode true}"); }},
        {"dead", [](TestBehaviour&, xEntity::eEntity* unit) { Kill(unit); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        xEntity::eEntity* unit = Soldier();
        TestBehaviour& behaviour = BehaviourOf(unit);
        behaviour.SetStrategy(Behaviour::GOLEM);
        c.prepare(behaviour, unit);
        behaviour.ExecuteOrder(Order("WaitingTask", nullptr));
        EXPECT_EQ(Current(unit), nullptr);
        EXPECT_EQ(behaviour.PendingOrder(), nullptr);
    }
}

TEST_F(BehaviourFixture, AnOrderForATaskTheUnitLacksIsWrittenToTheConsole) {
    xEntity::eEntity* unit = Soldier();
    TestBehaviour& behaviour = BehaviourOf(unit);
    behaviour.SetStrategy(Behaviour::GOLEM);
    xConsole::eCapture console;
    behaviour.ExecuteOrder(Order("GuardTask", nullptr));
    EXPECT_NE(console.Text().find("Behaviour: execute order failed, task id \"GuardTask\" not found <"), std::string::npos)
        << console.Text();
    EXPECT_EQ(Current(unit), nullptr);
}

TEST_F(BehaviourFixture, StoredStateLoadsBackWithItsCurrentTaskUnstarted) {
    GameMode(true);
    xEntity::eEntity* unit = Soldier();
    TestBehaviour& behaviour = BehaviourOf(unit);
    Quant(1, 16);
    behaviour.SetStrategy(Behaviour::GOLEM);
    behaviour.ExecuteOrder(Order("BlockingTask", nullptr));
    behaviour.ExecuteOrder(Order("WaitingTask", "later", false));  // waits for the blocking task
    behaviour.LockStun();  // during a task that may not be interrupted: only the reason

    std::string text;
    EXPECT_TRUE(RoundTrip(behaviour, PrototypeOf<TestBehaviour>("soldier"), &text));
    EXPECT_NE(text.find("current_task \"BlockingTask\""), std::string::npos) << text;
    EXPECT_NE(text.find("current_strategy \"golem\""), std::string::npos) << text;

    TestBehaviour loaded;
    LoadInto(loaded, text);
    ASSERT_NE(loaded.GetCurrentTask(), nullptr);
    EXPECT_TRUE(loaded.GetCurrentTask()->IsActive());
    EXPECT_EQ(loaded.GetCurrentTask()->GetStatus(), Game::AI::TASK_WORKING);
    EXPECT_TRUE(loaded.IsLocked());
    ASSERT_NE(loaded.PendingOrder(), nullptr);
    EXPECT_EQ(loaded.PendingOrder()->PathName(), "later");
}

// The periodic checks' timers go with the save as the moments they are due: a loaded unit draws
// no new phases for them at its first quant.
TEST_F(BehaviourFixture, StartedTimersAreSavedAsTheirDueMomentsAndLoadBackUnchanged) {
    GameMode(true);
    xEntity::eEntity* unit = Soldier();
    TestBehaviour& behaviour = BehaviourOf(unit);
    Quant(1, 16);
    std::string text;
    EXPECT_TRUE(RoundTrip(behaviour, PrototypeOf<TestBehaviour>("soldier"), &text));
    const std::size_t at = text.find("{timers");
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_NE(text.find("{elixir ", at), std::string::npos) << text;

    // Loaded into a unit that has played nothing, its next tick spends only the think's draws.
    xEntity::eEntity* other = Soldier();
    TestBehaviour& loaded = BehaviourOf(other);
    LoadInto(loaded, text);
    const uint32_t before = xRnd::synced.Counter();
    const uint32_t firstDue = behaviour.ThinkTimer();
    while (eQuantImpl::current + 1 < firstDue) Quant(1, 1);
    EXPECT_EQ(xRnd::synced.Counter(), before) << "no timer of either unit drew a new phase";
}

// A unit that also roams: its search for adventure is a task that is not always current.
class RoamingBehaviour : public TestBehaviour {
public:
    static constexpr const char* NAME = "behaviour.roamingbehaviour";
    RoamingBehaviour() { AddTask(EVERYDAY, std::make_unique<Game::AI::SearchAdventureTask>()); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new RoamingBehaviour; }
    Game::AI::Task& Search() const { return *FindTask(EVERYDAY, Game::AI::TaskRegistry::GetIdByName("SearchAdventureTask")); }
};

// A roam's look timer goes on from one run to the next, and only the current task writes its own
// block: the behaviour saves what the others keep, so a loaded unit's next roam looks for work at
// the moment the saved one would have, with no new phase drawn. A task the unit no longer has is
// passed over.
TEST_F(BehaviourFixture, WhatATaskThatIsNotCurrentKeepsForItsNextRunIsSaved) {
    Utility::RegisterEntityExtender<RoamingBehaviour>();
    Define("rover", R"({extenders {"ideath.testdeath"} {"behaviour.roamingbehaviour"}})");
    const auto* prototype = PrototypeOf<RoamingBehaviour>("rover");
    GameMode(true);
    Quant(1, 16);
    auto& behaviour = *static_cast<RoamingBehaviour*>(Behaviour::Find(Spawn("rover")));
    behaviour.Search().Update();  // a roam that ended at once: its timer started
    ASSERT_NE(behaviour.GetCurrentTask(), &behaviour.Search());
    const std::string look = StoreText([&](xIo::xSdl::eWriter& w) { behaviour.Search().Save(w); });
    const std::size_t at = look.find("{look_timer ");
    ASSERT_NE(at, std::string::npos) << look;
    const std::string timer = look.substr(at, look.find('}', at) + 1 - at);

    std::string text;
    EXPECT_TRUE(RoundTrip<RoamingBehaviour>(behaviour, prototype, &text));
    EXPECT_NE(text.find("{idle_task \"everyday\" \"SearchAdventureTask\"\n\t" + timer), std::string::npos) << text;
    RoamingBehaviour loaded;
    loaded.MakeInstance(prototype, 0);
    LoadInto(loaded, text);
    EXPECT_NE(StoreText([&](xIo::xSdl::eWriter& w) { loaded.Search().Save(w); }).find(timer), std::string::npos);

    RoamingBehaviour other;
    other.MakeInstance(prototype, 0);
    EXPECT_NO_THROW(LoadInto(other, R"({idle_task "everyday" "NoSuchTask" {look_timer 5}}
                                       {idle_task "dreaming" "SearchAdventureTask" {look_timer 5}})"));
    EXPECT_EQ(StoreOf(other, prototype).find("idle_task"), std::string::npos);
}

// A unit that may take refuge, in its own time or in fear: neither refuge is current.
class ShelteringBehaviour : public TestBehaviour {
public:
    static constexpr const char* NAME = "behaviour.shelteringbehaviour";
    ShelteringBehaviour() {
        AddTask(EVERYDAY, std::make_unique<Game::AI::GoSafetyBuildingTask>());
        AddTask(EVERYDAY, std::make_unique<Game::AI::GoSafetyBuildingFearTask>());
    }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new ShelteringBehaviour; }
    const Game::AI::GoSafetyBuildingVisit& Refuge(const char* name) const {
        return *static_cast<const Game::AI::GoSafetyBuildingVisit*>(FindTask(EVERYDAY, Game::AI::TaskRegistry::GetIdByName(name)));
    }
};

// The exit check inside a refuge and the break check of its building use keep their due moments
// from one stay to the next: a unit saved while out of its refuge comes back with them, so its next
// stay asks at the same quants (a fresh timer would draw a new phase from the shared generator). The
// key is not "timer", which the movement's own block passes over.
TEST_F(BehaviourFixture, ARefugeThatIsNotCurrentKeepsItsCheckTimersThroughASave) {
    Utility::RegisterEntityExtender<ShelteringBehaviour>();
    Define("sheltering", R"({extenders {"ideath.testdeath"} {"behaviour.shelteringbehaviour"}})");
    const auto* prototype = PrototypeOf<ShelteringBehaviour>("sheltering");
    using Refuge = Game::AI::GoSafetyBuildingVisit;
    const struct {
        const char* key;
        const Game::AI::QuantTimer& (*timer)(const Refuge&);
    } timers[] = {
        {"exit_check_timer", [](const Refuge& refuge) -> const Game::AI::QuantTimer& { return refuge.Movement().exitCheckTimer; }},
        {"break_timer", [](const Refuge& refuge) -> const Game::AI::QuantTimer& { return refuge.Use().BreakTimer(); }},
    };
    for (const char* task : {"GoSafetyBuildingTask", "GoSafetyBuildingFearTask"})
        for (const auto& timer : timers) {
            SCOPED_TRACE(std::string(task) + " " + timer.key);
            ShelteringBehaviour saved;
            saved.MakeInstance(prototype, 0);
            const std::string block = std::string("{idle_task \"everyday\" \"") + task + "\"\n\t{" + timer.key + " 30500}";
            LoadInto(saved, block + "}");
            EXPECT_EQ(timer.timer(saved.Refuge(task)).Due(), 30500u);

            std::string text;
            EXPECT_TRUE(RoundTrip<ShelteringBehaviour>(saved, prototype, &text));
            EXPECT_NE(text.find(block), std::string::npos) << text;
            EXPECT_EQ(text.find("{timer "), std::string::npos) << text;
        }
    // A refuge never entered keeps nothing; an older save without the block loads as before.
    ShelteringBehaviour fresh;
    fresh.MakeInstance(prototype, 0);
    LoadInto(fresh, "{is_start false}");
    for (const auto& timer : timers) EXPECT_FALSE(timer.timer(fresh.Refuge("GoSafetyBuildingTask")).Started()) << timer.key;
    EXPECT_EQ(StoreOf(fresh, prototype).find("idle_task"), std::string::npos);
}

// A think deadline that passed while the unit could not think is saved as negative seconds and
// comes back as the same moment: a second save writes it again, not as 0 ("never").
TEST_F(BehaviourFixture, APassedThinkDeadlineLoadsAsTheSameMoment) {
    eQuantImpl::current = 30000;
    TestBehaviour loaded;
    LoadInto(loaded, "{updatetimer -25.948}");
    EXPECT_EQ(loaded.ThinkTimer(), 30000u - 25948u);
    const std::string text = StoreOf(loaded, PrototypeOf<TestBehaviour>("soldier"));
    EXPECT_NE(text.find("{updatetimer -25.948}"), std::string::npos) << text;
    TestBehaviour early;
    LoadInto(early, "{updatetimer -40.0}");
    EXPECT_EQ(early.ThinkTimer(), 30000u) << "before the clock's start: due now";
    eQuantImpl::current = 0;
}

TEST_F(BehaviourFixture, DamagedSavedStateLoadsAsThePartsItCanRead) {
    xDebug::eCapture reports;
    TestBehaviour loaded;
    LoadInto(loaded, R"({current_task "SleepTask" {base {active}}} {current_strategy "dreaming"} {updatetimer -5.0}
                        {new_strategy "golem"})");
    EXPECT_EQ(loaded.GetCurrentTask(), nullptr);
    EXPECT_EQ(loaded.CurrentStrategy(), Behaviour::NO_STRATEGY);
    EXPECT_EQ(loaded.NewStrategy(), Behaviour::GOLEM);
    EXPECT_EQ(loaded.ThinkTimer(), eQuantImpl::current == 0 ? 1u : eQuantImpl::current);  // due now
    ASSERT_EQ(reports.Errors().size(), 1u);
    EXPECT_EQ(reports.Errors()[0].text, "loadTask->GetId() not valid!");
}

TEST_F(BehaviourFixture, WaypointGroupsAreFoundByTheirNames) {
    EXPECT_FALSE(Behaviour::WaypointGroupExists("patrol"));
    xHelper::xWaypoint::eWaypoints* waypoints = xHelper::xWaypoint::eWaypoints::Get();
    ASSERT_NE(waypoints, nullptr);
    waypoints->Add(1, Vec3(1.0f, 2.0f, 0.0f), eTag("patrol"));
    EXPECT_TRUE(Behaviour::WaypointGroupExists("patrol"));
    EXPECT_FALSE(Behaviour::WaypointGroupExists("Patrol"));
    EXPECT_FALSE(Behaviour::WaypointGroupExists(""));
}

}  // namespace
}  // namespace BehaviourTest
