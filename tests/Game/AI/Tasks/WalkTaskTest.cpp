// The walk and the turn: the handle they hold, what they ask the mover, their answer from the
// path state, the timer that wakes the owner's behaviour when the movement ends, the walk that
// does not stop, their saved form, the timer let go when the scene closes, and the movement tasks' places in the task registry.
#include "Game/AI/Tasks/WalkTask.h"

#include <gtest/gtest.h>

#include "Game/AI/AttackFixture.h"
#include "Game/AI/Task/TaskRegistry.h"
#include "Game/AI/Tasks/PursueTask.h"
#include "Game/AI/Tasks/RandomWalkTask.h"
#include "Game/AI/Tasks/RotateStaticParams.h"
#include "Game/AI/Tasks/RotateTask.h"
#include "Game/AI/Tasks/WaitingTask.h"
#include "Game/AI/Tasks/WalkStaticParams.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/io/Sdl/Format.h"
#include "engine/scene/Manager.h"
#include "support/MessageOf.h"
#include "support/SdlRoundTrip.h"

namespace AttackTest {
namespace {

using namespace Game::AI;

auto saveTask = [](Task& t, xIo::xSdl::eWriter& w) { t.Save(w); };
auto loadTask = [](Task& t, xIo::xSdl::eReader& r) { t.Load(r); };

// The tests set the mover's state by hand and read its counters for what the walk asked of it. The
// walk works directly on the unit, outside the unit's own behaviour, whose thinking is counted
// separately.
class WalkTaskTest : public AttackFixture {
protected:
    void SetUp() override {
        AttackFixture::SetUp();
        unit = Make("archer", "red");
        walk.Init(unit, nullptr, nullptr);
    }
    // Plays quanta until the unit's behaviour has thought (at most 20); answers whether it did.
    static bool ThinkOnce() {
        // The list of steps is static, so the size before is compared with the size after; an
        // absolute number would count earlier thinking too.
        const std::size_t before = BehaviourTest::CountingTask::steps.size();
        for (int i = 0; i < 20; ++i) {
            Quant();
            if (BehaviourTest::CountingTask::steps.size() > before) return true;
        }
        return false;
    }
    static bool ThoughtThisQuant() {
        const std::size_t before = BehaviourTest::CountingTask::steps.size();
        Quant();
        return BehaviourTest::CountingTask::steps.size() > before;
    }

    xEntity::eEntity* unit = nullptr;
    WalkTask walk;
};

TEST_F(WalkTaskTest, AWalkAsksForAnExactPathMovesAndAnswersWhatThePathStateSays) {
    PathMover& legs = Legs(unit);
    legs.flags = 0x100;
    const WalkStaticParams params(Vec2(10.0f, 5.0f), 2.0f, true);
    walk.SetParams(&params, nullptr);
    // The handle is made when the parameters are set, before the walk is activated; activation
    // then only uses it.
    EXPECT_EQ(legs.created, 1);
    EXPECT_TRUE(legs.IsPathHandleValid(static_cast<int>(walk.GetPathHandle())));
    EXPECT_TRUE(walk.Validate());
    walk.Activate();
    // Bit 0x1 is added and the bit set before the start is kept, so the walk must not write the
    // flags as a whole.
    EXPECT_EQ(legs.flags, 0x101u);
    EXPECT_EQ(legs.destination, Vec2(10.0f, 5.0f));
    EXPECT_EQ(legs.attackDistance, 2.0f);
    EXPECT_EQ(legs.searches, 1);
    EXPECT_EQ(legs.moves, 1);
    EXPECT_TRUE(walk.TimerRunning());
    // The combined state 0x14 holds both 0x10 and 0x04 and still answers done, so the arrival has
    // to win over the failure. 0x08 and 0x02 alone count as still working.
    const struct {
        uint32_t state;
        TaskStatus answer;
    } states[] = {{0x00, TASK_WORKING}, {0x08, TASK_WORKING}, {0x02, TASK_WORKING}, {0x04, TASK_FAILED},
                  {0x20, TASK_FAILED},  {0x10, TASK_DONE},    {0x14, TASK_DONE}};
    for (const auto& s : states) {
        legs.state = s.state;
        EXPECT_EQ(walk.Update(), s.answer) << s.state;
        EXPECT_EQ(walk.GetStatus(), s.answer);
    }
    EXPECT_FALSE(walk.Validate()) << "valid only while idle";
}

TEST_F(WalkTaskTest, AnUnreachablePointFailsAtTheFirstUpdateAndTheBehaviourThinksThatTick) {
    const WalkStaticParams params(Vec2(60.0f, 60.0f), -1.0f, true);
    walk.SetParams(&params, nullptr);
    walk.Activate();
    // Plays on to a think first, so that the following quantum is known to hold none of its own;
    // without this the think seen later could be the regular one.
    ASSERT_TRUE(ThinkOnce());
    EXPECT_FALSE(ThoughtThisQuant()) << "the next think is a period away";
    EXPECT_EQ(walk.Update(), TASK_WORKING);
    Legs(unit).state = 0x04;
    // The flag is read out of the behaviour's saved text, where it appears as true only while it
    // is set.
    auto forced = [&] {
        return StoreOf(BehaviourOf(unit), static_cast<const BehaviourTest::TestBehaviour*>(nullptr)).find("{is_force true}") !=
               std::string::npos;
    };
    EXPECT_FALSE(forced());
    // The timers run after the entities in a quant: the flag is set in this one, the think comes
    // at the behaviour's next tick.
    EXPECT_FALSE(ThoughtThisQuant());
    EXPECT_TRUE(forced()) << "set by the walk's timer that tick";
    EXPECT_EQ(walk.Update(), TASK_FAILED);
    EXPECT_TRUE(ThoughtThisQuant()) << "woken at once";
    EXPECT_TRUE(ThoughtThisQuant()) << "at every tick while the movement stays ended";
    // The dead unit's walk is still in its ended state, so without regard for the owner the next
    // quantum would bring one more think.
    Kill(unit);
    const std::size_t before = BehaviourTest::CountingTask::steps.size();
    Quant();
    EXPECT_EQ(BehaviourTest::CountingTask::steps.size(), before) << "a dead owner is not woken";
}

TEST_F(WalkTaskTest, StoppingGivesTheHandleBackUnlessTheWalkIsToGoOn) {
    PathMover& legs = Legs(unit);
    const WalkStaticParams stopping(Vec2(10.0f, 0.0f), -1.0f, true);
    walk.SetParams(&stopping, nullptr);
    walk.Activate();
    walk.Deactivate();
    // A stopping walk halts the mover, lets go of its handle and timer and falls back to its
    // starting values, with stopping set. GetPathHandle then gives RELEASED_HANDLE, not the
    // NO_HANDLE of a fresh copy.
    EXPECT_EQ(legs.stops, 1);
    EXPECT_TRUE(legs.live.empty());
    EXPECT_EQ(walk.GetPathHandle(), PathHandleTask::RELEASED_HANDLE);
    EXPECT_FALSE(walk.TimerRunning());
    EXPECT_EQ(walk.Target(), Vec2()) << "reset";
    EXPECT_TRUE(walk.IsStopping());

    const WalkStaticParams goingOn(Vec2(10.0f, 0.0f), -1.0f, false);
    walk.SetParams(&goingOn, nullptr);
    walk.Activate();
    // The handle is noted because the walk that goes on keeps it: new parameters only change the
    // point of the movement already under way, and no stop comes between.
    const uint32_t handle = walk.GetPathHandle();
    walk.Deactivate();
    EXPECT_EQ(legs.stops, 1) << "the unit walks on";
    EXPECT_TRUE(walk.TimerRunning());
    const WalkStaticParams next(Vec2(20.0f, 4.0f), -1.0f, false);
    walk.SetParams(&next, nullptr);
    walk.Activate();
    EXPECT_EQ(walk.GetPathHandle(), handle);
    EXPECT_EQ(legs.created, 2) << "one handle for each start after a stop, none for a change of point";
    EXPECT_EQ(legs.destination, Vec2(20.0f, 4.0f));
    EXPECT_EQ(legs.stops, 1);
}

TEST_F(WalkTaskTest, AWalkReadBackActiveRestartsItsTimerWithoutAskingTheMoverAndAnUnknownHandleFails) {
    const WalkStaticParams params(Vec2(10.0f, 5.0f), 1.5f, false);
    walk.SetParams(&params, nullptr);
    walk.Activate();
    walk.Update();
    const std::string text = TestSupport::SdlStoreText(static_cast<Task&>(walk), saveTask);
    EXPECT_EQ(text, "{base\n\t{active}\n\t{status \"working\"}\n}\n{target 10.0 5.0}\n{distance 1.5}\n{is_stopping false}\n"
                    "{path_handle 0}\n");

    xEntity::eEntity* other = Make("archer", "red", Vec3(0.0f, 5.0f, 0.0f));
    // The saved handle is 0, so the other unit's mover must have handed out one already; the
    // loaded walk then finds it valid instead of failing like the lost one below.
    Legs(other).CreatePathHandle();
    WalkTask loaded;
    loaded.Init(other, nullptr, nullptr);
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(static_cast<Task&>(walk), static_cast<Task&>(loaded), saveTask, loadTask));
    EXPECT_TRUE(loaded.IsActive());
    EXPECT_TRUE(loaded.TimerRunning());
    EXPECT_EQ(Legs(other).searches + Legs(other).moves, 0);
    EXPECT_EQ(loaded.Update(), TASK_WORKING);

    WalkTask lost;
    lost.Init(other, nullptr, nullptr);
    // The stray status block is passed over, and 7777 was not handed out by this mover, so the
    // first update fails rather than waiting for an end that cannot come.
    auto reader = xIo::xSdl::eReader::FromText("{base {active}} {status {old 1}} {path_handle 7777}", "@/saves/test.sav");
    lost.Load(reader);
    EXPECT_EQ(lost.Update(), TASK_FAILED) << "a handle the mover does not know";

    WalkTask copy;
    copy.CopyFrom(walk);
    EXPECT_EQ(copy.Target(), Vec2(10.0f, 5.0f));
    EXPECT_EQ(copy.Distance(), 1.5f);
    // The source walk has stopping off, so the true here is the copy's own default. The handle is
    // not shared either, since two tasks with one handle could both give it back.
    EXPECT_TRUE(copy.IsStopping()) << "not copied";
    EXPECT_EQ(copy.GetPathHandle(), PathHandleTask::NO_HANDLE);
}

// A saved walk's target lies in the world and its distance is a length of it (-1: none): one
// beyond is refused naming the block.
TEST_F(WalkTaskTest, ASavedTargetOrDistanceBeyondTheWorldIsRefusedNamingTheBlock) {
    // The bounds belong to the range: 1048576.0 is still read for the target and 4194304.0 for the
    // distance, four times as much. The message quotes the number as it was written, so 4194304
    // comes back without a decimal point.
    struct Case {
        const char* item;
        const char* message;  // "" when read
    } const cases[] = {
        {"{target 1048576.0 -1048576.0}", ""},
        {"{distance -1.0}", ""},
        {"{target 1048576.5 0.0}", "\"target\" must be from -1048576.0 to 1048576.0, found 1048576.5 in block \"target\""},
        {"{target 0.0 -1048576.5}", "\"target\" must be from -1048576.0 to 1048576.0, found -1048576.5 in block \"target\""},
        {"{target 4194304 0.0}", "\"target\" must be from -1048576.0 to 1048576.0, found 4194304 in block \"target\""},
        {"{distance 4194304.0}", ""},
        {"{distance 8388608.0}", "\"distance\" must be from -4194304.0 to 4194304.0, found 8388608.0 in block \"distance\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        WalkTask loaded;
        loaded.Init(unit, nullptr, nullptr);
        auto reader = xIo::xSdl::eReader::FromText(std::string("{base {active}} ") + c.item + " {is_stopping false}", "@/saves/test.sav");
        const std::string refusal = TestSupport::MessageOf<xIo::xSdl::EFormat>([&] { loaded.Load(reader); });
        // MessageOf answers with a fixed text when nothing is thrown, so an accepted item is
        // compared with that. For a refused one only the end of the message is checked, and what
        // stands before the colon is left open.
        if (*c.message == 0) EXPECT_EQ(refusal, "<nothing thrown>");
        else EXPECT_TRUE(refusal.ends_with(std::string("): ") + c.message)) << refusal;
    }
}

TEST_F(WalkTaskTest, ATurnLooksAtThePointAndGivesItsHandleBackWhenStopped) {
    PathMover& legs = Legs(unit);
    RotateTask rotate;
    rotate.Init(unit, nullptr, nullptr);
    const RotateStaticParams params(Vec2(3.0f, 4.0f));
    rotate.SetParams(&params, nullptr);
    rotate.Activate();
    EXPECT_EQ(legs.lookAt, Vec2(3.0f, 4.0f));
    EXPECT_EQ(legs.turns, 1);
    EXPECT_EQ(rotate.Update(), TASK_WORKING);
    legs.state = 0x10;
    EXPECT_EQ(rotate.Update(), TASK_DONE);
    EXPECT_EQ(TestSupport::SdlStoreText(static_cast<Task&>(rotate), saveTask),
              "{base\n\t{active}\n\t{status \"done\"}\n}\n{target 3.0 4.0}\n{path_handle 0}\n");
    RotateTask loaded;
    loaded.Init(unit, nullptr, nullptr);
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(static_cast<Task&>(rotate), static_cast<Task&>(loaded), saveTask, loadTask));
    EXPECT_TRUE(loaded.TimerRunning());
    // A turn has no setting for going on: stopping it halts the mover, gives the handle back and
    // clears the point.
    rotate.Deactivate();
    EXPECT_EQ(legs.stops, 1);
    EXPECT_EQ(rotate.GetPathHandle(), PathHandleTask::RELEASED_HANDLE);
    EXPECT_EQ(rotate.Target(), Vec2());
}

TEST_F(WalkTaskTest, AWalkAndATurnUnderWayLetGoOfTheirTimersWhenTheSceneClosesAndNoLiveTimerIsReported) {
    // The walk is one that goes on when stopped, so its timer would outlive a stop; closing the
    // scene must end it all the same.
    const WalkStaticParams params(Vec2(10.0f, 5.0f), -1.0f, false);
    walk.SetParams(&params, nullptr);
    walk.Activate();
    RotateTask rotate;
    rotate.Init(Make("archer", "red", Vec3(0.0f, 5.0f, 0.0f)), nullptr, nullptr);
    const RotateStaticParams look(Vec2(3.0f, 4.0f));
    rotate.SetParams(&look, nullptr);
    rotate.Activate();
    Quant();
    ASSERT_TRUE(walk.TimerRunning() && rotate.TimerRunning());

    // The report of live timers would go to the console, so the capture has to be open before the
    // scene closes.
    xConsole::eCapture capture;
    xScene::Close();  // the units, and with them what their tasks hold, go after the closing event
    EXPECT_EQ(capture.Text().find("LIVE and ACTIVE"), std::string::npos) << capture.Text();
    EXPECT_FALSE(walk.TimerRunning() || rotate.TimerRunning());
}

TEST_F(WalkTaskTest, TheMovementTasksAreRegisteredAtTheirRowsAndMadeByName) {
    const auto& names = TaskRegistry::GetFactory()->Names();
    const std::vector<std::string> rows = {"CollectLootTask",     "GuardTask",      "PatrolTask",     "AttackEntityInZoneTask",
                                           "WaypointTimidTask",   "WaypointBoldTask", "UseBuildingTask", "WalkTask", "TheftTask",
                                           "PurchaseTask",        "PayDutyTask",         "RotateTask",          "StationaryAttackTask", "GoSafetyBuildingTask", "GoSafetyBuildingFearTask",
                                           "ProtectEntityTask",   "WaitingTask",    "GoHomeTask",     "CastingTask",
                                           "AttackEntityTask",    "SearchAdventureTask", "CollectDutyTask",     "RepairBuildingTask",
                                           "UndergoTreatmentTask", "HuntingTask",
                                           "BuffEntityTask",      "HealEntityTask", "PursueTask",     "RandomWalkTask",
                                           "AttackQuest",         "ExploreQuest",   "ProtectQuest",   "SleepTask"};
    // Guards the range below: with fewer names than rows, begin() plus the row count would run
    // past the end.
    ASSERT_GE(names.size(), rows.size());
    // Further names may follow, so other tasks can register behind these rows without breaking the
    // test.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + static_cast<long>(rows.size())), rows) << "first, in the order of their rows";
    const struct {
        const char* name;
        const char* id;
    } ids[] = {{"WalkTask", WalkTask::TYPE_NAME}, {"RotateTask", RotateTask::TYPE_NAME}, {"PursueTask", PursueTask::TYPE_NAME},
               {"RandomWalkTask", RandomWalkTask::TYPE_NAME}};
    // A registered name must lead to the same id by lookup, by the made task and by its clone, so
    // a row that makes a task of another type is caught.
    for (const auto& c : ids) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TaskRegistry::GetIdByName(c.name), c.id);
        std::unique_ptr<Task> made = TaskRegistry::CreateTask(c.name);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetId(), c.id);
        EXPECT_EQ(made->GetTextKey(), std::string("#ai_") + c.name);
        EXPECT_EQ(made->GetImageKey(), "");
        EXPECT_EQ(made->Clone()->GetId(), c.id);
    }
}

}  // namespace
}  // namespace AttackTest
