// The pursuit: one path to a still target or a building, a new destination only when the target
// moved by more than a fifth of the way left plus half a unit (the unit never halting), the time
// limit and what a restart keeps of it, the offset, a target that is gone, and the saved form.
#include "Game/AI/Tasks/PursueTask.h"

#include <gtest/gtest.h>

#include "Game/AI/AttackFixture.h"
#include "Game/AI/Tasks/PursueStaticParams.h"
#include "Game/EntityExtenders/EntityToString.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/Delete.h"
#include "engine/io/Sdl/Format.h"
#include "support/SdlRoundTrip.h"

namespace AttackTest {
namespace {

using namespace Game::AI;

// Each test gets a fresh task owned by a red archer that stands at the origin. The tests play the
// mover's part themselves: they place the units, set the state of the legs and turn the clock,
// then read what the task answers and how many path searches it asked for.
class PursueTaskTest : public AttackFixture {
protected:
    void SetUp() override {
        AttackFixture::SetUp();
        chaser = Make("archer", "red");
        pursue.Init(chaser, nullptr, nullptr);
    }
    // Parameters go in before the activation, which acts on them. The point counts only for a
    // building: a unit target is pathed to where it stands, even with the default point at zero. A
    // second call on the same task is a restart, so the tests call Deactivate first.
    void Start(xEntity::eEntity* target, float distance = 2.0f, bool infinite = false, const Vec2& delta = Vec2(),
               const Vec3& point = Vec3()) {
        PursueStaticParams params;
        params.target = target;
        params.info = PathInfo(point, -1, distance);
        params.isInfinity = infinite;
        params.delta = delta;
        pursue.SetParams(&params, nullptr);
        pursue.Activate();
    }
    // Moves the entity without turning it: the second pointer is the facing, and null leaves that
    // alone.
    static void MoveTo(xEntity::eEntity* entity, float x, float y) {
        const Vec3 at(x, y, 0.0f);
        entity->SetPlacement(&at, nullptr);
    }

    xEntity::eEntity* chaser = nullptr;
    PursueTask pursue;
};

TEST_F(PursueTaskTest, AStillTargetOrABuildingIsPathedOnceAndTheWalkGoesOnWithoutHalting) {
    xEntity::eEntity* runner = Make("brute", "blue", Vec3(10.0f, 0.0f, 0.0f));
    Start(runner, 2.5f);
    PathMover& legs = Legs(chaser);
    EXPECT_EQ(legs.searches, 1);
    EXPECT_EQ(legs.destination, Vec2(10.0f, 0.0f));
    EXPECT_EQ(legs.attackDistance, 2.5f);
    EXPECT_FALSE(pursue.Walk().IsStopping()) << "the walk does not halt between destinations";
    // Ten steps with the target at rest must not add a search, so the count stays at the one made
    // by the start.
    for (int step = 0; step < 10; ++step) EXPECT_EQ(pursue.Update(), TASK_WORKING);
    EXPECT_EQ(legs.searches, 1);
    // The state is set by hand to tell the task that the unit has arrived, and the next step
    // answers done.
    legs.state = 0x10;
    EXPECT_EQ(pursue.Update(), TASK_DONE);
    pursue.Deactivate();
    EXPECT_EQ(legs.stops, 1) << "a stop stops the unit";
    EXPECT_TRUE(legs.live.empty());

    // Clears the arrival of the first half, so that the second pursuit starts with a unit still on
    // its way.
    legs.state = 0;
    xEntity::eEntity* keep = Place("keep", "blue", Vec3(30.0f, 0.0f, 0.0f));
    Start(keep, 0.5f, false, Vec2(), Vec3(26.0f, 0.0f, 0.0f));
    EXPECT_EQ(legs.destination, Vec2(26.0f, 0.0f)) << "a building's point is the info's";
    // The building jumps more than 50 units. For a unit target 26 away the limit would be 26 x 0.2
    // + 0.5 = 5.7, so this shows that buildings are exempt from redirection. The two searches
    // counted are the two starts.
    MoveTo(keep, 50.0f, 50.0f);
    for (int step = 0; step < 10; ++step) pursue.Update();
    EXPECT_EQ(legs.searches, 2) << "never redirected";
}

TEST_F(PursueTaskTest, TheWalkIsRedirectedOnlyWhenTheTargetMovedMoreThanAFifthOfTheWayLeftAndHalfAUnit) {
    xEntity::eEntity* runner = Make("brute", "blue", Vec3(10.0f, 0.0f, 0.0f));
    Start(runner);
    PathMover& legs = Legs(chaser);
    // The chaser at the origin, the last destination 10 away: a move of more than 2.5 counts.
    const struct {
        Vec2 target;
        Vec2 chaser;
        bool repaths;
    } steps[] = {
        {{12.4f, 0.0f}, {0.0f, 0.0f}, false},
        {{12.6f, 0.0f}, {0.0f, 0.0f}, true},   // 2.6 > 10 x 0.2 + 0.5
        {{12.6f, 2.9f}, {10.0f, 0.0f}, true},  // 2.9 > 2.6 x 0.2 + 0.5 = 1.02
        {{12.6f, 3.5f}, {12.0f, 2.9f}, false}, // 0.6 <= 0.6 x 0.2 + 0.5 = 0.62
    };
    int searches = legs.searches;
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << s.target.x << "," << s.target.y);
        MoveTo(runner, s.target.x, s.target.y);
        MoveTo(chaser, s.chaser.x, s.chaser.y);
        EXPECT_EQ(pursue.Update(), TASK_WORKING);
        // The expected count rises before the comparison, so a missing search fails as surely as
        // one too many.
        if (s.repaths) ++searches;
        EXPECT_EQ(legs.searches, searches);
        if (s.repaths) {
            EXPECT_EQ(legs.destination, s.target);
        }
    }
    EXPECT_EQ(legs.created, 1) << "one handle for the whole pursuit";
    EXPECT_EQ(legs.stops, 0);

    // The offset is added to the target's position: 12.6 + 10 = 22.6, while y stays 3.5.
    const Vec2 delta(10.0f, 0.0f);
    pursue.Deactivate();
    Start(runner, 2.0f, false, delta);
    EXPECT_EQ(legs.destination, Vec2(22.6f, 3.5f)) << "10 units beside the target, on its positive x side";
}

TEST_F(PursueTaskTest, ALimitedPursuitAnswers0After20SecondsAndARestartWithoutLimitKeepsTheOldOne) {
    xEntity::eEntity* runner = Make("brute", "blue", Vec3(10.0f, 0.0f, 0.0f));
    // The clock counts milliseconds: a start at 1000 with 20 seconds allowed is due at 21000. The
    // limit is inclusive, so 20999 still works and 21000 ends it.
    eQuantImpl::current = 1000;
    Start(runner);
    EXPECT_EQ(pursue.LimitTimer().Due(), 21000u);
    eQuantImpl::current = 20999;
    EXPECT_EQ(pursue.Update(), TASK_WORKING);
    eQuantImpl::current = 21000;
    EXPECT_EQ(pursue.Update(), TASK_IDLE) << "the time ran out";
    EXPECT_EQ(pursue.GetStatus(), TASK_IDLE);
    EXPECT_FALSE(pursue.LimitTimer().Running());
    // Running out clears the timer but leaves the walk in place, so a further step simply goes on.
    EXPECT_EQ(pursue.Update(), TASK_WORKING) << "a cleared limit holds no more";
    pursue.Deactivate();

    eQuantImpl::current = 30000;
    Start(runner);
    eQuantImpl::current = 35000;
    pursue.Deactivate();
    // The start at 30000 set the limit to 50000. A fresh limit at the restart would read 55000,
    // and a cleared one would not be running, so 50000 proves that an unlimited start leaves the
    // old timer untouched.
    Start(runner, 2.0f, true);
    EXPECT_EQ(pursue.LimitTimer().Due(), 50000u) << "kept through the stop";
    eQuantImpl::current = 49999;
    EXPECT_EQ(pursue.Update(), TASK_WORKING);
    eQuantImpl::current = 50000;
    EXPECT_EQ(pursue.Update(), TASK_IDLE);
    EXPECT_EQ(pursue.Update(), TASK_WORKING) << "unlimited from then on";
}

TEST_F(PursueTaskTest, AGoneTargetFailsAndAStartWithoutOneIsReported) {
    xEntity::eEntity* runner = Make("brute", "blue", Vec3(10.0f, 0.0f, 0.0f));
    Start(runner);
    xEntity::Delete(runner, 0);
    EXPECT_EQ(pursue.Update(), TASK_FAILED);
    pursue.Deactivate();

    // The capture has to exist before the start, since the error is raised during the activation.
    xDebug::eCapture reports;
    // The error names the inner walk, because that is the part that cannot start without a target.
    // The task then answers failed at each step instead of reading the null target.
    Start(nullptr);
    ASSERT_EQ(reports.Errors().size(), 1u);
    EXPECT_EQ(reports.Errors()[0].text, Utility::EntityToString(chaser) +
                                            " - Activate \"WalkTask\" failed.: expression failed: result");
    EXPECT_EQ(pursue.Update(), TASK_FAILED);
}

TEST_F(PursueTaskTest, ItsSavedFormKeepsTheWalkTheTargetAndTheLimit) {
    xEntity::eEntity* runner = Make("brute", "blue", Vec3(10.0f, 0.0f, 0.0f));
    eQuantImpl::current = 1000;
    Start(runner, 2.0f, false, Vec2(1.0f, -1.0f));
    pursue.Update();
    auto save = [](Task& t, xIo::xSdl::eWriter& w) { t.Save(w); };
    auto load = [](Task& t, xIo::xSdl::eReader& r) { t.Load(r); };
    const std::string text = TestSupport::SdlStoreText(static_cast<Task&>(pursue), save);
    // Room for "0x", up to five hex digits and the closing zero.
    char id[8];
    std::snprintf(id, sizeof(id), "0x%04x", runner->Id().Value());
    // Only the end of the text is compared, since the blocks before it belong to the base and the
    // walk. The position is the target's plus the offset, (10 + 1, 0 - 1), and the timer is stored
    // as its due time, 1000 + 20000.
    const std::string tail = std::string("{target ") + id +
                             "}\n{delta 1.0 -1.0}\n{point 0.0 0.0 0.0}\n{distance 2.0}\n{position 11.0 -1.0}\n{limit_timer 21000}\n";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << text;
    EXPECT_EQ(text.find("{base"), 0u);
    EXPECT_NE(text.find("{walktask"), std::string::npos);

    PursueTask loaded;
    loaded.Init(chaser, nullptr, nullptr);
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(static_cast<Task&>(pursue), static_cast<Task&>(loaded), save, load));
    EXPECT_EQ(loaded.Target(), runner);
    // The current task must point at the loaded object's own walk, not at that of the saved one.
    EXPECT_EQ(loaded.GetCurrentTask(), &loaded.Walk());

    xDebug::eCapture reports;
    PursueTask lost;
    // The id belongs to no entity here. That costs one warning and leaves the target null, but
    // reading goes on: the limit behind it is still taken, and neither spelling of the update
    // timer raises a warning.
    auto reader = xIo::xSdl::eReader::FromText("{target 0x0999} {updatetimer 1.0} {update_timer 2.0} {limit_timer 5}", "@/saves/test.sav");
    lost.Load(reader);
    ASSERT_EQ(reports.Warnings().size(), 1u);
    EXPECT_EQ(reports.Warnings()[0].text, "PursueTask::Load: Target entity not found!\n");
    EXPECT_EQ(reports.Warnings()[0].level, 1);
    EXPECT_EQ(lost.Target(), nullptr);
    EXPECT_EQ(lost.LimitTimer().Due(), 5u);
    // A number that is not finite is refused with an exception rather than a warning.
    auto bad = xIo::xSdl::eReader::FromText("{point 1.0 nan 0.0}", "@/saves/test.sav");
    EXPECT_THROW(lost.Load(bad), xIo::xSdl::EFormat);
}

}  // namespace
}  // namespace AttackTest
