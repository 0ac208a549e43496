// The protection of an entity (its radii, the stroll around a building and its distances, waiting
// beside a unit and following it when it walks away, intruders in the zone, the protected entity's
// death, a protector in a party without owner building, the saved offset) and the party casting
// (who is offered it, the hero listed at the hall, the end on notification 86), with the party
// builder's saved form.
#include <gtest/gtest.h>

#include <cmath>

#include "Game/AI/Tasks/HeroTasksFixture.h"
#include "Game/AI/Tasks/OrderSuccesses.h"
#include "Game/AI/Tasks/ProtectEntityTask/CastingTask.h"
#include "Game/EntityExtenders/EntityReference.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/entity/Notify.h"
#include "support/SdlRoundTrip.h"

namespace HeroTasksTest {
namespace {

using namespace Game::AI;

// Starts the unit's protection of the ward with the radii.
void StartProtecting(ProtectEntityTask& task, xEntity::eEntity* ward, float inner, float outer) {
    // Both objects are locals of this helper, while the tests go on updating the task after it
    // returns, so the task must not rely on these two addresses later.
    const ProtectEntityStaticParams radii(inner, outer);
    const ProtectEntitySuccess proposal(100.0f, "ProtectEntityTask", ward);
    // The parameters go in before activation because activating already picks the first step from
    // the target: a stroll for a building, a wait for a unit close by.
    task.SetParams(&radii, &proposal);
    task.Activate();
}

TEST_F(HeroTasks, ProtectionRadiiAreValidWhenBothAreSetAndTheInnerIsNotTheLarger) {
    // The rows cover both radii unset, inverted, ordered, equal and half set. Zero counts as a set
    // radius and equal radii pass, so {0, 0} is valid. {-1, 5} fails although -1 is below 5,
    // because the order alone is not enough.
    struct Case {
        float inner;
        float outer;
        bool valid;
    } cases[] = {{-1.0f, -1.0f, false}, {8.0f, 6.0f, false}, {6.0f, 8.0f, true}, {0.0f, 0.0f, true}, {-1.0f, 5.0f, false}};
    for (const Case& c : cases) {
        const ProtectEntityStaticParams params(c.inner, c.outer);
        EXPECT_EQ(params.IsValid(), c.valid) << c.inner << " " << c.outer;
    }
    // The second object starts from its default state, so the 20 read from it further down can
    // only have come through the saved text.
    ProtectEntityStaticParams params(17.0f, 20.0f), fresh;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(params, fresh));
    EXPECT_EQ(fresh.externalRadius, 20.0f);
    // The defaults put the radii back to the unset state, so parameters that were valid a moment
    // ago no longer pass.
    params.SetDefaults();
    EXPECT_FALSE(params.IsValid());
    EXPECT_EQ(params.internalRadius, -1.0f);

    auto inverted = TaskOf<ProtectEntityTask>(Make("sentry", "red"));
    // The capture has to exist before the task starts, since the message is printed while the
    // protection is being set up and activated.
    xConsole::eCapture console;
    StartProtecting(*inverted, Place("house", "red", Vec3(10.0f, 0.0f, 0.0f)), 8.0f, 6.0f);
    EXPECT_NE(console.Text().find("Incorrect starting task: ProtectEntityTask <validate is fail>."), std::string::npos) << console.Text();
    // Validation reports but does not block. A caller that needs valid radii has to check IsValid
    // itself, as activation goes ahead with 8 inside 6.
    EXPECT_TRUE(inverted->IsActive()) << "reported, and started anyway";
}

TEST_F(HeroTasks, AProtectorStrollsAroundABuildingAtHalfItsInnerRadiusPlusAWholeNumberBelow045OfIt) {
    // With an inner radius of 2 the base is 1 and 0.45 of the radius is 0.9, so 0 is the one whole
    // number below it and the distance is exactly 1. With 20 the base is 10 and the limit is 9, so
    // 0 to 8 may be added, giving 10 to 18.
    struct Case {
        float inner;
        float least;
        float most;
    } cases[] = {{2.0f, 1.0f, 1.0f}, {20.0f, 10.0f, 18.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inner);
        xEntity::eEntity* house = Place("house", "red", Vec3(50.0f, 50.0f, 0.0f));
        xEntity::eEntity* guard = Make("sentry", "red", Vec3(40.0f, 50.0f, 0.0f));
        auto protect = TaskOf<ProtectEntityTask>(guard);
        StartProtecting(*protect, house, c.inner, c.inner + 5.0f);
        ASSERT_EQ(protect->GetCurrentTask(), &protect->Walk()) << "a building gets a stroll first";
        // The stroll keeps one direction, clockwise or not. Multiplying by this sign makes the
        // angle step positive either way, so one pair of bounds serves both.
        const int sign = protect->Dir() == 1 ? 1 : -1;
        // Distance and angle step vary from call to call, so the bounds are tested on twenty
        // points in a row and not on one.
        for (int i = 0; i < 20; ++i) {
            // The angle is read first because asking for a point moves it on; the difference after
            // the call is the step just taken.
            const float before = protect->Angle();
            // Subtracting the house's position leaves the offset from its centre, whose length is
            // the strolling distance.
            const Vec2 point = protect->PointAroundTarget(house) - Vec2(50.0f, 50.0f);
            const float distance = point.Length();
            EXPECT_GE(distance, c.least - 1e-3f);
            EXPECT_LE(distance, c.most + 1e-3f);
            // Rounding changes nothing only if the part above the base is whole. With radius 20, a
            // distance of 13 gives 3 and comes back as 13, while 13.4 also comes back as 13 and
            // would fail by 0.4.
            EXPECT_NEAR(distance, std::round(distance - 0.5f * c.inner) + 0.5f * c.inner, 1e-3f) << "a whole number added";
            // The step is turned from radians to degrees and must lie between 24 and 35, with 0.01
            // of slack for rounding. Twenty steps of at least 24 make 480 degrees, so the angle
            // has to run past a full turn without wrapping or this difference would jump.
            const float step = sign * (protect->Angle() - before) * 180.0f / 3.14159265f;
            EXPECT_GE(step, 23.99f);
            EXPECT_LE(step, 35.01f);
        }
        // The task is ended while its unit still lives, and the guard is then removed so that the
        // next radius starts with a new one.
        protect->Deactivate();
        Kill(guard);
    }
}

TEST_F(HeroTasks, AProtectorWaitsBesideAUnitFollowsItWhenItWalksAwayAndSavesItsOffset) {
    xEntity::eEntity* ward = Make("archer", "red");
    xEntity::eEntity* guard = Make("sentry", "red", Vec3(2.0f, 0.0f, 0.0f));
    auto protect = TaskOf<ProtectEntityTask>(guard);
    StartProtecting(*protect, ward, 17.0f, 20.0f);
    ASSERT_EQ(protect->GetCurrentTask(), &protect->Waiting()) << "2 from the unit: within 5, it waits";
    std::string text;
    auto copy = TaskOf<ProtectEntityTask>(guard);
    // While it waits the protector has chosen no offset. The zero offset is left out of the saved
    // text, and a task loaded from that text must end up with zero by itself.
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        *protect, *copy, [](ProtectEntityTask& t, xIo::xSdl::eWriter& w) { t.Save(w); }, [](ProtectEntityTask& t, xIo::xSdl::eReader& r) { t.Load(r); },
        &text));
    EXPECT_EQ(text.find("delta"), std::string::npos) << text;
    EXPECT_EQ(copy->Delta(), Vec2());

    EXPECT_EQ(protect->Update(), TASK_WORKING);
    EXPECT_EQ(protect->GetCurrentTask(), &protect->Waiting());
    // The guard stands at 2, so the unit is now 28 away, past both the waiting distance of 5 and
    // the outer radius of 20.
    MoveTo(ward, 30.0f, 0.0f);
    EXPECT_EQ(protect->Update(), TASK_WORKING);
    ASSERT_EQ(protect->GetCurrentTask(), &protect->Pursuit()) << "the unit walked away: it follows";
    EXPECT_EQ(protect->Pursuit().Target(), ward);
    // The offset is chosen when the following begins, and the pursuit gets the same value, so the
    // guard heads for a spot near the unit and not for its exact position.
    EXPECT_NE(protect->Delta(), Vec2()) << "an offset of its own around the unit";
    EXPECT_EQ(protect->Pursuit().Delta(), protect->Delta());
    // This second save is taken in the middle of the pursuit. Now the offset is written, and the
    // loaded task must resume its own pursuit step instead of starting again with a wait.
    auto loaded = TaskOf<ProtectEntityTask>(guard);
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        *protect, *loaded, [](ProtectEntityTask& t, xIo::xSdl::eWriter& w) { t.Save(w); }, [](ProtectEntityTask& t, xIo::xSdl::eReader& r) { t.Load(r); },
        &text));
    EXPECT_NE(text.find("delta"), std::string::npos);
    EXPECT_EQ(loaded->Delta(), protect->Delta());
    EXPECT_EQ(loaded->GetCurrentTask(), &loaded->Pursuit());

    // Losing the protected entity ends the task as done, not as failed, even in the middle of a
    // pursuit.
    Kill(ward);
    EXPECT_EQ(protect->Update(), TASK_DONE) << "the protected unit died";
}

TEST_F(HeroTasks, AProtectorAttacksAnIntruderInTheZoneAndFightsBackWhenAttacked) {
    xEntity::eEntity* house = Place("house", "red", Vec3(0.0f, 0.0f, 0.0f));
    xEntity::eEntity* guard = Make("sentry", "red", Vec3(6.0f, 0.0f, 0.0f));
    auto protect = TaskOf<ProtectEntityTask>(guard);
    StartProtecting(*protect, house, 8.0f, 10.0f);
    ASSERT_EQ(protect->GetCurrentTask(), &protect->Walk());
    // The brute stands 5 from the house, inside the inner radius of 8, and arrives after the
    // protection has begun. The guard has to look around before the update can find it.
    xEntity::eEntity* intruder = Make("brute", "blue", Vec3(0.0f, 5.0f, 0.0f));
    LookAround(guard);
    EXPECT_EQ(protect->Update(), TASK_WORKING);
    ASSERT_EQ(protect->GetCurrentTask(), &protect->Zone());
    EXPECT_EQ(protect->Zone().Attack().Target(), intruder);

    // This one is about 28 from the house, far outside the outer radius of 10. The attack is
    // reported as handled, yet the running zone attack is not replaced.
    xEntity::eEntity* raider = Make("brute", "blue", Vec3(20.0f, 20.0f, 0.0f));
    EXPECT_TRUE(protect->HandleAttack(raider));
    EXPECT_EQ(protect->GetCurrentTask(), &protect->Zone()) << "outside the zone, the zone attack keeps its own target";
    // The first protection is ended before another task takes over the same guard.
    protect->Deactivate();

    auto byOrder = TaskOf<ProtectEntityTask>(guard);
    // The first brute is still 5 from the house, but the zone now reaches only to 2, so no zone
    // attack is running when the raider strikes. That is the case in which the guard turns on its
    // attacker directly.
    StartProtecting(*byOrder, house, 1.0f, 2.0f);
    ASSERT_NE(byOrder->GetCurrentTask(), &byOrder->Zone());
    EXPECT_TRUE(byOrder->HandleAttack(raider));
    ASSERT_EQ(byOrder->GetCurrentTask(), &byOrder->Attack());
    EXPECT_EQ(byOrder->Attack().Target(), raider);
}

TEST_F(HeroTasks, AProtectorInAPartyThatLostItsOwnerBuildingFailsWhenItsStepEnds) {
    xEntity::eEntity* house = Place("house", "red", Vec3(0.0f, 0.0f, 0.0f));
    // The value -1 means no party. The hero is never given an owner building, so the two passes
    // differ in the party id alone.
    for (int party : {-1, 2}) {
        SCOPED_TRACE(party);
        xEntity::eEntity* hero = Make("collector", "red", Vec3(10.0f, 0.0f, 0.0f));
        PartyOf(hero).partyId = party;
        auto protect = TaskOf<ProtectEntityTask>(hero);
        StartProtecting(*protect, house, 4.0f, 6.0f);
        ASSERT_EQ(protect->GetCurrentTask(), &protect->Walk());
        // Setting the state by hand ends the stroll without the hero walking it, so the update
        // below must choose what comes next.
        Legs(hero).state = 0x10;
        // The missing owner building matters only to a hero in a party: party 2 fails here, while
        // the hero without a party carries on with a wait.
        EXPECT_EQ(protect->Update(), party == -1 ? TASK_WORKING : TASK_FAILED);
        if (party == -1) {
            EXPECT_EQ(protect->GetCurrentTask(), &protect->Waiting()) << "after a stroll, a wait";
        }
        Legs(hero).state = 0;
        protect->Deactivate();
    }
}

TEST_F(HeroTasks, ACastingIsOfferedToHeroesOutsideAPartyAtTheirKingdomsCastingBuildings) {
    xEntity::eEntity* hall = Place("hall", "red", Vec3(10.0f, 0.0f, 0.0f));
    xEntity::eEntity* quiet = Place("hall", "red", Vec3(20.0f, 0.0f, 0.0f));
    xEntity::eEntity* foreign = Place("hall", "blue", Vec3(30.0f, 0.0f, 0.0f));
    // One hall of each kingdom gets a casting and the quiet one gets none, so a single list can
    // show both reasons for being left out.
    for (xEntity::eEntity* building : {hall, foreign}) PartsBuilder::FromEntity(building)->ActivateCasting();
    EXPECT_FALSE(PartsBuilder::HasCasting(quiet));
    xEntity::eEntity* hero = Make("collector", "red");
    auto casting = TaskOf<CastingTask>(hero);
    Task::CandidateList candidates;
    casting->CollectCandidates(nullptr, candidates);
    // The quiet hall has no casting and the blue one belongs to another kingdom, which leaves the
    // first hall.
    EXPECT_EQ(candidates, Task::CandidateList{hall});
    PartyOf(hero).partyId = 1;
    EXPECT_EQ(casting->Propose(nullptr), nullptr) << "never to a hero in a party";
    // The hero leaves the party again, as the rest of the test needs a proposal.
    PartyOf(hero).partyId = -1;

    std::unique_ptr<Success> proposal = casting->Propose(nullptr);
    ASSERT_NE(proposal, nullptr);
    EXPECT_EQ(proposal->taskId, "CastingTask");
    // No static parameters are passed, so the protection inside the casting gets the casting's own
    // radii, 9 and 10, which keep the rule that the inner is not the larger.
    casting->SetParams(nullptr, proposal.get());
    EXPECT_FLOAT_EQ(casting->Protection().Params().internalRadius, 9.0f);
    EXPECT_FLOAT_EQ(casting->Protection().Params().externalRadius, 10.0f);
    casting->Activate();
    // Activating the casting is what enters the hero in the hall's list; being offered it is not
    // enough.
    EXPECT_TRUE(PartsBuilder::FromEntity(hall)->Heroes().Contains(hero));
    EXPECT_EQ(casting->Update(), TASK_WORKING);

    // This builder belongs to no building. It serves to show that the hero list can be restored
    // from the text alone.
    PartsBuilder builder;
    
    auto storeBuilder = [](PartsBuilder& b, xIo::xSdl::eWriter& w) { b.Store(w, nullptr); };
    const std::string stored = TestSupport::SdlStoreText(*PartsBuilder::FromEntity(hall), storeBuilder);
    EXPECT_NE(stored.find("has_casting"), std::string::npos);
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        *PartsBuilder::FromEntity(hall), builder, storeBuilder, [](PartsBuilder& b, xIo::xSdl::eReader& r) { b.Load(r); }));
    EXPECT_TRUE(builder.Heroes().Contains(hero));

    auto loaded = TaskOf<CastingTask>(hero);
    // The loaded casting must point to its own protection step, not to the one inside the task
    // that was saved.
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(*casting, *loaded));
    EXPECT_EQ(loaded->GetCurrentTask(), &loaded->Protection());

    // The notification only marks the casting as free. The next update turns that into done, and
    // deactivating takes the hero off the list and clears the mark, so the three calls are checked
    // in this order.
    xEntity::eNotify ended(PartsBuilder::NC_CASTING_ENDED);
    casting->OnNotify(ended);
    EXPECT_TRUE(casting->IsFree());
    EXPECT_EQ(casting->Update(), TASK_DONE) << "the casting ended";
    casting->Deactivate();
    EXPECT_FALSE(PartsBuilder::FromEntity(hall)->Heroes().Contains(hero));
    EXPECT_FALSE(casting->IsFree());
}

// A casting read from a save may guard an entity that has no party builder (a unit, a building of
// another kind): nothing lists the hero there, so its end has nothing to take the hero off and
// stops the protection like any other end.
TEST_F(HeroTasks, ACastingReadAtAnEntityWithoutPartyBuilderStopsWithoutIt) {
    xEntity::eEntity* ward = Make("archer", "red");
    xEntity::eEntity* house = Place("house", "red", Vec3(10.0f, 0.0f, 0.0f));
    xEntity::eEntity* hero = Make("collector", "red", Vec3(2.0f, 0.0f, 0.0f));
    for (xEntity::eEntity* target : {ward, house}) {
        SCOPED_TRACE(target == ward ? "a unit" : "a house");
        // This protection is run only to produce real saved text for the target, which is then
        // wrapped as the inner part of a casting.
        auto protect = TaskOf<ProtectEntityTask>(hero);
        StartProtecting(*protect, target, 9.0f, 10.0f);
        auto storeProtect = [](ProtectEntityTask& t, xIo::xSdl::eWriter& w) { t.Save(w); };
        // The active flag and the working status in the base block make the loaded casting count
        // as running although Activate was never called on it.
        const std::string saved = "{base {active} {status \"working\"}} {protect_entity_task " +
                                  TestSupport::SdlStoreText(*protect, storeProtect) + "}";
        protect->Deactivate();

        auto casting = TaskOf<CastingTask>(hero);
        auto reader = xIo::xSdl::eReader::FromText(saved, "casting.sav");
        // Loading goes round SetParams and Activate, the path on which a casting enters its hero
        // at a hall. Ending the task must therefore cope with a target that has no list.
        casting->Load(reader);
        ASSERT_TRUE(casting->IsActive());
        ASSERT_EQ(casting->Protection().Target(), target);
        EXPECT_NO_THROW(casting->Deactivate());
        // The casting, the protection inside it and the current step must all be stopped; a
        // protection left active would outlive its parent.
        EXPECT_FALSE(casting->IsActive());
        EXPECT_FALSE(casting->Protection().IsActive());
        EXPECT_EQ(casting->GetCurrentTask(), nullptr);
    }
}

}  // namespace
}  // namespace HeroTasksTest
