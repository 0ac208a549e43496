// The zone attack (its parameters, its candidates with and without aggression, the enemy that runs
// out of the outer circle, attackers outside the inner one), the guard's circuits and pauses, the
// patrol's zone fights around the guard within its guard radius only, and the two waypoint walks.
#include "Game/AI/Tasks/AttackEntityInZoneTask/AttackEntityInZoneTask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Game/AI/Tasks/FightFixture.h"
#include "Game/AI/Tasks/GuardTask/GuardTask.h"
#include "Game/AI/Tasks/WaypointBoldStaticParams.h"
#include "Game/AI/Tasks/WaypointTask/WaypointTask.h"
#include "Game/AI/Tasks/WaypointTimidStaticParams.h"
#include "Game/EntityExtenders/GuardPoint.h"
#include "Game/Units/Unit.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/QuantClock.h"
#include "engine/core/Random.h"
#include "engine/scene/Waypoints.h"
#include "support/SdlRoundTrip.h"

namespace AttackTest {
namespace {

using namespace Game::AI;

// Fixture for the zone, guard and patrol tests. It adds a guard post definition to the fight
// fixture, along with helpers that build zone parameters, reduce a circuit to comparable angles
// and tie a unit to its post.
class ZoneGuardWaypointTest : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        // The guard_point extender is what GuardPoint::FromEntity looks up. The tests dereference
        // its result unchecked, so this definition has to keep it.
        Define("post", R"({skeleton {bone "root"}} {extenders {"building"} {"entitynationality"} {"guard_point"}})");
        // Restarting the generator keeps random choices independent of the tests that ran before.
        xRnd::Reset();
    }
    // Nothing is checked here, so a test can also build a zone whose inner radius exceeds its
    // outer one and ask IsValid about it.
    static AttackEntityInZoneStaticParams Zone(const Vec2& centre, float inner, float outer, bool aggressive = true) {
        AttackEntityInZoneStaticParams zone;
        zone.centre = centre;
        zone.internalRadius = inner;
        zone.externalRadius = outer;
        zone.isAggressive = aggressive;
        return zone;
    }
    // The angle of the point seen from the origin, in whole degrees 0..359.
    static int AngleOf(const Vec2& point) {
        // atan2 yields -180 to 180 degrees. Rounding absorbs float error, and adding 360 before
        // the remainder lifts negatives: -120 becomes 240, while 0 stays 0.
        const int degrees = static_cast<int>(std::lround(std::atan2(point.y, point.x) * 180.0 / 3.14159265358979));
        return (degrees + 360) % 360;
    }
    static std::vector<int> Angles(const std::vector<Vec2>& points) {
        std::vector<int> angles;
        for (const Vec2& p : points) angles.push_back(AngleOf(p));
        // Sorting makes the comparison independent of the point at which a circuit starts and the
        // direction it runs in.
        std::sort(angles.begin(), angles.end());
        return angles;
    }
    // A guard task reaches its post through the owner building, so the link is made here, before a
    // task is activated on the unit.
    xEntity::eEntity* Guard(xEntity::eEntity* post, const Vec3& at = Vec3()) {
        xEntity::eEntity* guard = Make("sentry", "red", at);
        Game::Unit::SetOwnerBuilding(guard, post);
        return guard;
    }
};

TEST_F(ZoneGuardWaypointTest, AZoneTakesEnemiesInsideItsInnerCircleAndANonAggressiveKeeperOnlyArmedOnes) {
    // The inner radius may equal the outer but not exceed it: 10 within 5 is refused, 5 within 5
    // passes.
    EXPECT_FALSE(Zone(Vec2(), 10.0f, 5.0f).IsValid());
    EXPECT_TRUE(Zone(Vec2(), 5.0f, 5.0f).IsValid());
    EXPECT_FALSE(AttackEntityInZoneStaticParams().IsValid()) << "the defaults are -1";

    xEntity::eEntity* keeper = Make("sentry", "red");
    xEntity::eEntity* armed = Make("brute", "blue", Vec3(5.0f, 0.0f, 0.0f));
    xEntity::eEntity* harmless = Make("healer", "blue", Vec3(0.0f, 6.0f, 0.0f));
    // At distance 3 this unit is well inside the zone, so only its side keeps it out.
    Make("brute", "red", Vec3(3.0f, 0.0f, 0.0f));
    // Distance 9 lies between the radii 8 and 10. Were candidates gathered by the outer circle,
    // this enemy would be among them.
    Make("brute", "blue", Vec3(9.0f, 0.0f, 0.0f));
    AttackEntityInZoneTask task;
    task.Init(keeper, nullptr, nullptr);
    Task::CandidateList candidates;
    const AttackEntityInZoneStaticParams aggressive = Zone(Vec2(), 8.0f, 10.0f);
    task.CollectCandidates(&aggressive, candidates);
    // Both lists are sorted by pointer because the order of collection is not part of what is
    // tested.
    std::sort(candidates.begin(), candidates.end());
    Task::CandidateList expected{armed, harmless};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(candidates, expected) << "enemies inside 8; not the fellow, not the enemy at 9";
    candidates.clear();
    const AttackEntityInZoneStaticParams timid = Zone(Vec2(), 8.0f, 10.0f, false);
    task.CollectCandidates(&timid, candidates);
    EXPECT_EQ(candidates, Task::CandidateList{armed}) << "a harmless enemy is left alone";
}

TEST_F(ZoneGuardWaypointTest, AnEnemyLeavingTheOuterCircleGivesWayToTheNextAndNoneLeftIsDone) {
    xEntity::eEntity* keeper = Make("sentry", "red");
    xEntity::eEntity* first = Make("brute", "blue", Vec3(5.0f, 0.0f, 0.0f));
    xEntity::eEntity* second = Make("brute", "blue", Vec3(-5.0f, 0.0f, 0.0f));
    AttackEntityInZoneTask task;
    task.Init(keeper, nullptr, nullptr);
    const AttackEntityInZoneStaticParams zone = Zone(Vec2(), 8.0f, 10.0f);
    // The proposal has to be applied before Activate: it gives the task its zone and the enemy it
    // will fight.
    ASSERT_TRUE(Task::ProposeAndApply(task, &zone));
    task.Activate();
    // Both enemies stand 5 from the centre, so the test accepts either as the first target and
    // works out the other from it.
    xEntity::eEntity* fought = task.Attack().Target();
    ASSERT_TRUE(fought == first || fought == second);
    xEntity::eEntity* other = fought == first ? second : first;
    EXPECT_EQ(task.Update(), TASK_WORKING);

    // At distance 9 the attacker is inside the outer circle but outside the inner one. The call
    // still returns true, so true does not mean that the target changed. This brute stays on the
    // field for the rest of the test.
    EXPECT_TRUE(task.ReactToAttack(Make("brute", "blue", Vec3(0.0f, 9.0f, 0.0f))));
    EXPECT_EQ(task.Attack().Target(), fought) << "an attacker outside the inner circle is ignored";

    const std::string text = TestSupport::SdlStoreText(static_cast<Task&>(task), SaveTask);
    EXPECT_NE(text.find("{attack_entity_task"), std::string::npos) << text;
    AttackEntityInZoneTask loaded;
    loaded.Init(keeper, nullptr, nullptr);
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(static_cast<Task&>(task), static_cast<Task&>(loaded), SaveTask, LoadTask));
    // The loaded task was never given parameters, so the radius can only have come from the save.
    EXPECT_EQ(loaded.Params().externalRadius, 10.0f);

    // 10.5 is past the outer radius of 10, which ends this fight. The other enemy, at distance 5,
    // is inside the inner circle and can be taken up.
    MoveTo(fought, 10.5f, 0.0f);
    EXPECT_EQ(task.Update(), TASK_WORKING);
    EXPECT_EQ(task.Attack().Target(), other) << "the next enemy";
    // The second enemy is now 10.5 away as well. The brute at distance 9 still stands, but it is
    // outside the inner radius of 8 and does not keep the task going.
    MoveTo(other, 0.0f, -10.5f);
    EXPECT_EQ(task.Update(), TASK_DONE) << "none left inside";
}

TEST_F(ZoneGuardWaypointTest, TwoGuardsOfOnePostWalkCircuitsTurnedByItsStepAndWait2SecondsAtEachPoint) {
    eQuantImpl::current = 1000;
    xEntity::eEntity* post = Place("post", "red");
    // This reference is to the post's own extender, which both guard tasks share: they register in
    // it and advance its startangle.
    Game::GuardPoint& point = *Game::GuardPoint::FromEntity(post);
    point.zoneradius = 5.0f;
    point.guardradius = 10.0f;
    xEntity::eEntity* one = Guard(post);
    xEntity::eEntity* two = Guard(post);
    GuardTask first;
    GuardTask second;
    first.Init(one, nullptr, nullptr);
    second.Init(two, nullptr, nullptr);
    // Activation order decides the angles. The first guard starts at 0 and leaves startangle at
    // 144; the second takes 144, 264 and 384, which wraps to 24, and leaves 288.
    first.Activate();
    second.Activate();
    EXPECT_TRUE(point.HasGuard(one->Id()));
    EXPECT_TRUE(point.HasGuard(two->Id()));
    EXPECT_EQ(Angles(first.Points()), (std::vector<int>{0, 120, 240}));
    EXPECT_EQ(Angles(second.Points()), (std::vector<int>{24, 144, 264})) << "turned by 144 degrees";
    EXPECT_EQ(point.startangle, 288.0f);

    const Vec2 target = first.Points()[0];
    EXPECT_EQ(Legs(one).destination, target);
    // The index already names the point after the one being walked to: the destination is point 0,
    // the index 1.
    EXPECT_EQ(first.IndexPoint(), 1);
    // Setting the legs' state by hand spares the test the walk itself; the next Update then starts
    // the wait.
    Legs(one).state = 0x10;
    EXPECT_EQ(first.Update(), TASK_WORKING);
    EXPECT_EQ(first.TimerWaiting(), eQuantImpl::current + 2000u);
    // The wait began at 1000 and ends at 3000. At 2999 the guard still holds its point; at exactly
    // 3000 it moves on, so the deadline itself counts as elapsed.
    eQuantImpl::current += 1999;
    EXPECT_EQ(first.Update(), TASK_WORKING);
    EXPECT_EQ(Legs(one).destination, target) << "still waiting";
    eQuantImpl::current += 1;
    EXPECT_EQ(first.Update(), TASK_WORKING);
    EXPECT_EQ(Legs(one).destination, first.Points()[1]);

    // The loaded task is never activated, so its points and post come from the save and not from a
    // fresh circuit.
    GuardTask loaded;
    loaded.Init(one, nullptr, nullptr);
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(static_cast<Task&>(first), static_cast<Task&>(loaded), SaveTask, LoadTask));
    EXPECT_EQ(loaded.Points(), first.Points());
    EXPECT_EQ(loaded.Post(), post);

    first.Deactivate();
    EXPECT_FALSE(point.HasGuard(one->Id()));
    // This unit is made without the Guard helper and so has no post. The failure is reported by
    // Update, after an Activate that goes through.
    GuardTask homeless;
    homeless.Init(Make("sentry", "red"), nullptr, nullptr);
    homeless.Activate();
    EXPECT_EQ(homeless.Update(), TASK_FAILED) << "no owner building";

    GuardTask damaged;
    damaged.Init(two, nullptr, nullptr);
    // One coordinate that is not a number discards the whole list, the readable 3.0 4.0 included,
    // and the index of -2 ends up as -1.
    auto reader = xIo::xSdl::eReader::FromText("{indexpoint -2} {points 1.0 nan 3.0 4.0}", "@/saves/test.sav");
    damaged.Load(reader);
    EXPECT_EQ(damaged.IndexPoint(), -1);
    EXPECT_TRUE(damaged.Points().empty()) << "a new circuit is started instead";
}

TEST_F(ZoneGuardWaypointTest, APatrolFightsAroundTheGuardOnlyWithinItsGuardRadius) {
    xEntity::eEntity* post = Place("post", "red");
    Game::GuardPoint& point = *Game::GuardPoint::FromEntity(post);
    point.zoneradius = 5.0f;
    point.guardradius = 10.0f;
    // The guard is 20 out, twice the guard radius, while the enemy is only 2 from him. Distance to
    // the enemy therefore cannot be what holds him back.
    xEntity::eEntity* far = Guard(post, Vec3(20.0f, 0.0f, 0.0f));
    Make("brute", "blue", Vec3(22.0f, 0.0f, 0.0f));
    PatrolTask away;
    away.Init(far, nullptr, nullptr);
    away.Activate();
    // The patrol further down enters its zone fight on the second Update, so three updates leave
    // this one enough time to do the same.
    for (int step = 0; step < 3; ++step) EXPECT_EQ(away.Update(), TASK_WORKING);
    EXPECT_EQ(away.GetCurrentTask(), &away.Guard()) << "beyond its guard radius it does not fight";
    EXPECT_EQ(away.GetImageKey(), "");

    xEntity::eEntity* near = Guard(post, Vec3(7.0f, 0.0f, 0.0f));
    // The enemy is 4 from the guard, within the zoneradius of 5, but about 8.06 from the post (the
    // root of 49 + 16). A zone around the post would miss it.
    xEntity::eEntity* enemy = Make("brute", "blue", Vec3(7.0f, 4.0f, 0.0f));
    PatrolTask patrol;
    patrol.Init(near, nullptr, nullptr);
    patrol.Activate();
    EXPECT_EQ(patrol.Update(), TASK_WORKING);
    EXPECT_EQ(patrol.GetCurrentTask(), &patrol.Guard());
    EXPECT_EQ(patrol.Update(), TASK_WORKING);
    ASSERT_EQ(patrol.GetCurrentTask(), &patrol.Zone());
    EXPECT_EQ(patrol.Zone().Params().centre, Vec2(7.0f, 0.0f)) << "centred on the guard, not the post";
    EXPECT_EQ(patrol.Zone().Attack().Target(), enemy);
    EXPECT_EQ(patrol.GetImageKey(), "IMG_AttackEntityInZoneTask");
    PatrolTask loaded;
    loaded.Init(near, nullptr, nullptr);
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(static_cast<Task&>(patrol), static_cast<Task&>(loaded), SaveTask, LoadTask));
    EXPECT_EQ(loaded.GetCurrentTask(), &loaded.Zone());

    // The brute at x = 22 is still alive, but 15 from this guard, so it does not keep the zone
    // fight open.
    Kill(enemy);
    Quant();
    EXPECT_EQ(patrol.Update(), TASK_WORKING);
    EXPECT_EQ(patrol.GetCurrentTask(), &patrol.Guard()) << "back on a new circuit";
}

// Adds waypoints to the guard fixture: a two-point chain in the group "road" and a lone point in
// "lane", which the road walks must not pick up.
class WaypointTest : public ZoneGuardWaypointTest {
protected:
    void SetUp() override {
        ZoneGuardWaypointTest::SetUp();
        auto* waypoints = xHelper::xWaypoint::eWaypoints::Get();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without the
        // waypoints.
        ASSERT_NE(waypoints, nullptr);
        // Links are ids, so waypoint 1 can name 2 before 2 is added. Waypoint 2 gets no link and
        // thus ends the chain.
        waypoints->Add(1, Vec3(10.0f, 0.0f, 0.0f), eTag("road"))->next.push_back(2);
        waypoints->Add(2, Vec3(30.0f, 0.0f, 0.0f), eTag("road"));
        waypoints->Add(5, Vec3(50.0f, 0.0f, 0.0f), eTag("lane"));
    }
};

TEST_F(WaypointTest, ATimidUnitWalksToTheEndIgnoringAttacksAndAMissingGroupFails) {
    xEntity::eEntity* walker = Make("sentry", "red");
    WaypointTimidTask timid;
    timid.Init(walker, nullptr, nullptr);
    WaypointTimidStaticParams params;
    params.group = "road";
    timid.SetParams(&params, nullptr);
    timid.Activate();
    EXPECT_EQ(Legs(walker).destination, Vec2(10.0f, 0.0f));
    EXPECT_TRUE(timid.HandleAttack(Make("brute", "blue", Vec3(2.0f, 0.0f, 0.0f)))) << "the behaviour does not react";
    EXPECT_EQ(timid.Update(), TASK_WORKING);
    Legs(walker).state = 0x10;
    EXPECT_EQ(timid.Update(), TASK_WORKING);
    EXPECT_EQ(timid.WaypointId(), 2);
    EXPECT_EQ(Legs(walker).destination, Vec2(30.0f, 0.0f));
    WaypointTimidTask loaded;
    loaded.Init(walker, nullptr, nullptr);
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(static_cast<Task&>(timid), static_cast<Task&>(loaded), SaveTask, LoadTask));
    EXPECT_EQ(timid.Update(), TASK_DONE) << "the end of the chain";
    timid.Deactivate();

    // The capture has to exist before SetParams, because the missing group is reported there and
    // not in Activate.
    xConsole::eCapture console;
    params.group = "nowhere";
    timid.SetParams(&params, nullptr);
    ASSERT_EQ(console.Lines().size(), 1u);
    EXPECT_EQ(console.Lines()[0], "WaypointTimidTask: waypoint group \"nowhere\" not found.");
    timid.Activate();
    EXPECT_EQ(timid.Update(), TASK_FAILED) << "the old chain is not walked again";
}

TEST_F(WaypointTest, ABoldUnitFightsAttackersNearItsWaypointAndArmedEnemiesThenWalksBack) {
    eQuantImpl::current = 1000;
    xEntity::eEntity* walker = Make("sentry", "red");
    WaypointBoldTask bold;
    bold.Init(walker, nullptr, nullptr);
    WaypointBoldStaticParams params;
    params.group = "road";
    bold.SetParams(&params, nullptr);
    EXPECT_FALSE(bold.IsAgressive());
    bold.Activate();
    EXPECT_EQ(bold.GetCurrentTask(), &bold.Walk());
    // The waypoint walked to is (10, 0), so this attacker is 21 from it and the next one, at y =
    // 19, is 19 from it. They bracket the limit of 20.
    EXPECT_TRUE(bold.ReactToAttack(Make("brute", "blue", Vec3(10.0f, 21.0f, 0.0f))));
    EXPECT_EQ(bold.GetCurrentTask(), &bold.Walk()) << "more than 20 from its waypoint: ignored";
    xEntity::eEntity* attacker = Make("brute", "blue", Vec3(10.0f, 19.0f, 0.0f));
    EXPECT_TRUE(bold.ReactToAttack(attacker));
    ASSERT_EQ(bold.GetCurrentTask(), &bold.Attack());
    EXPECT_EQ(bold.Attack().Target(), attacker);
    Kill(attacker);
    Quant();
    EXPECT_EQ(bold.Update(), TASK_WORKING) << "the fight over, on to the next waypoint";
    EXPECT_EQ(bold.WaypointId(), 2);
    EXPECT_EQ(bold.GetCurrentTask(), &bold.Walk());

    WaypointBoldTask back;
    back.Init(walker, nullptr, nullptr);
    params.group = "road";
    back.SetParams(&params, nullptr);
    back.Activate();
    Make("healer", "blue", Vec3(12.0f, 0.0f, 0.0f));
    // The search for enemies waits for the task's timer, so the clock is set to the moment it
    // falls due. The timer is read afresh before the second search below.
    eQuantImpl::current = back.Timer();
    EXPECT_EQ(back.Update(), TASK_WORKING);
    EXPECT_EQ(back.GetCurrentTask(), &back.Walk()) << "a harmless enemy starts no zone fight";
    xEntity::eEntity* armed = Make("brute", "blue", Vec3(14.0f, 0.0f, 0.0f));
    eQuantImpl::current = back.Timer();
    EXPECT_EQ(back.Update(), TASK_WORKING);
    ASSERT_EQ(back.GetCurrentTask(), &back.Zone());
    EXPECT_EQ(back.Zone().Attack().Target(), armed);
    WaypointBoldTask loaded;
    loaded.Init(walker, nullptr, nullptr);
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(static_cast<Task&>(back), static_cast<Task&>(loaded), SaveTask, LoadTask));
    EXPECT_EQ(loaded.GetCurrentTask(), &loaded.Zone());

    // From (12, 5) waypoint 1 is about 5.4 away and waypoint 2 about 18.7, so the end of the zone
    // fight sends the unit back to 1. The end of the fight with an attacker, above, led on to
    // waypoint 2 instead.
    MoveTo(walker, 12.0f, 5.0f);
    Kill(armed);
    Quant();
    EXPECT_EQ(back.Update(), TASK_WORKING);
    EXPECT_EQ(back.WaypointId(), 1) << "the waypoint left is nearer than the next: it walks back";
    EXPECT_EQ(Legs(walker).destination, Vec2(10.0f, 0.0f));
}

}  // namespace
}  // namespace AttackTest
