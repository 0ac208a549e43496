// The foot mover on the walking level: the saved hero walks on round the wall, handles, the lock,
// turns, stops with their idle request, speed modes and factors, and the saved form.
#include <gtest/gtest.h>

#include <cmath>

#include "Game/AI/Chassis/WalkFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/entity/Notify.h"
#include "engine/io/MemoryStream.h"
#include "support/SdlRoundTrip.h"

namespace {

using Game::AI::FootMover;
using Game::AI::FootPath;

// Most tests drive the restored hero's mover through path handles: set a destination or look-at
// point, search if it is a walk, then call Move or Rotate and play quanta until the path's state
// changes. Handle 0 belongs to the path that came with the save, so it can be walked or stopped
// without creating one. The loading tests instead feed saved text to a mover and inspect the paths
// it keeps.
class FootMoverTest : public WalkTest::WalkFixture {};

// Quanta from the hero's saved state until it reports DONE; the walked length is the found path's.
TEST_F(FootMoverTest, TheSavedHeroArrivesAfterAboutLengthOverSpeedAndTwiceAsLongAtHalfSpeed) {
    ASSERT_EQ(mover->Paths().size(), 1u);
    const float length = mover->Paths()[0]->Found().Length();
    // The return leg runs from x 54 to x 10, which is 44 in a straight line, so a longer path has
    // to bend.
    ASSERT_GT(length, 44.0f) << "the path goes round the wall";
    // The walk starts once the animation machine has turned to its moving state.
    PlayUntil([&] { return mover->Anim().IsSynced(); }, 500);
    // Counting starts only once the animation is in step, so the wait before that does not enter
    // the measured time.
    const int quanta = PlayUntil([&] { return Arrived(0); }, 20000);
    ASSERT_TRUE(Arrived(0));
    EXPECT_LT((hero->Position().XY() - Vec2(54.0f, 32.0f)).Length(), 0.5f);
    const float seconds = quanta * STEP_MS / 1000.0f;
    const float expected = length / 2.0f;
    EXPECT_GT(seconds, expected * 0.9f);
    EXPECT_LT(seconds, expected * 1.25f);

    // Back again at half speed.
    Game::ApplySpeedFactor(0.5f, hero);
    // The walking speed of 2 times 0.5 gives 1 unit a second, the divisor used for the return leg
    // below.
    EXPECT_FLOAT_EQ(mover->Parameters().currentSpeed, 1.0f);
    mover->SetPathDestination(0, Vec2(10.0f, 32.0f));
    // The search comes after the new destination and before Move; the length read next is that of
    // the new path.
    mover->FindPath(0);
    const float back = mover->Paths()[0]->Found().Length();
    mover->Move(0);
    PlayUntil([&] { return mover->Anim().IsSynced(); }, 500);
    const int slow = PlayUntil([&] { return Arrived(0); }, 40000);
    ASSERT_TRUE(Arrived(0));
    // Both sides are measured time over ideal time, so the two legs compare even if their lengths
    // differ. If the first leg took 1.1 times its ideal, the second may take 0.95 to 1.25 times.
    EXPECT_NEAR(slow * STEP_MS / 1000.0f / (back / 1.0f), seconds / expected, 0.15f);
}

TEST_F(FootMoverTest, SpeedModesAndFactorsSetTheCurrentSpeed) {
    Game::SpeedProperty* speed = Game::SpeedProperty::Find(hero);
    ASSERT_NE(speed, nullptr);
    mover->SetSpeedMode(FootMover::RUN);
    Game::ApplySpeedFactor(0.5f, hero);
    EXPECT_FLOAT_EQ(mover->Parameters().currentSpeed, 2.5f) << "speeds (2, 5, 1), run, factor 0.5";
    Game::RemoveSpeedFactor(0.5f, hero);
    EXPECT_EQ(speed->speedFactor, 1.0f) << "exactly";
    EXPECT_FLOAT_EQ(mover->Parameters().currentSpeed, 5.0f);

    // A SpeedFactor remembers whether it is applied. Without that, the early Remove would give 1 /
    // 0.8 = 1.25 and the double Apply 0.8 * 0.8 = 0.64.
    Game::SpeedFactor party(0.8f);
    party.Remove(hero);
    EXPECT_EQ(speed->speedFactor, 1.0f) << "no remove before an apply";
    party.Apply(hero);
    party.Apply(hero);
    EXPECT_FLOAT_EQ(speed->speedFactor, 0.8f) << "applied once";
    party.Remove(hero);
    EXPECT_EQ(speed->speedFactor, 1.0f);
}

TEST_F(FootMoverTest, TheEleventhHandleFailsAndInvalidHandlesReadStoppedAndNotFound) {
    std::vector<int> handles;
    // The saved path holds handle 0, so these nine take 1 to 9 and fill all ten places.
    for (int i = 0; i < 9; ++i) handles.push_back(mover->CreatePathHandle());
    EXPECT_EQ(handles.back(), 9);
    xConsole::eCapture console;
    // Failure is reported as 10, one past the last valid handle, not as a negative number.
    EXPECT_EQ(mover->CreatePathHandle(), 10);
    EXPECT_NE(console.Text().find("FootMover::CreatePathHandle alloc ID  failed !!!"), string::npos);
    for (int invalid : {10, -1, 0x10001000, 0x20002000}) {
        EXPECT_FALSE(mover->IsPathHandleValid(invalid));
        // 36 is 32 + 4, two bits set together, so callers must test bits and not compare with a
        // single outcome.
        EXPECT_EQ(mover->GetPathState(invalid), 36u);
        EXPECT_EQ(mover->GetPathFlags(invalid), 0u);
    }
    mover->ReleasePath(3);
    EXPECT_EQ(mover->CreatePathHandle(), 3) << "a released handle is taken again";
}

TEST_F(FootMoverTest, ALockStopsEveryMoveButTurnsStillRun) {
    PlayUntil([&] { return mover->IsMoving(); }, 200);
    ASSERT_TRUE(mover->IsMoving());
    mover->SetLocked(true);
    EXPECT_EQ(mover->Paths()[0]->State() & FootPath::OUTCOME, FootPath::STOPPED);
    EXPECT_EQ(mover->GetPathState(0), 36u);
    EXPECT_FALSE(mover->IsExactPathExist(0)) << "even with a path";
    const Vec3 where = hero->Position();
    mover->Move(0);
    PlayUntil([] { return false; }, 20);
    EXPECT_EQ(hero->Position(), where);

    const int turn = mover->CreatePathHandle();
    mover->SetPathLookAt(turn, hero->Position().XY() + Vec2(0.0f, -5.0f));
    mover->Rotate(turn);
    // This reads the path's own state, because GetPathState answers 36 for as long as the lock
    // holds and would hide the finished turn.
    PlayUntil([&] { return mover->Paths().back()->State() & FootPath::DONE; }, 500);
    EXPECT_NEAR(hero->Direction().y, -1.0f, 0.02f);
    EXPECT_EQ(mover->GetPathState(turn), 36u) << "still reads failure while locked";
}

TEST_F(FootMoverTest, ARotationWithinADegreeIsDoneAtOnce) {
    const int turn = mover->CreatePathHandle();
    // A sideways shift of 0.1 at a distance of 10 turns the aim by at most about 0.57 degrees,
    // whichever way the hero faces.
    const Vec2 ahead = hero->Position().XY() + hero->Direction() * 10.0f + Vec2(0.0f, 0.1f);
    mover->SetPathLookAt(turn, ahead);
    mover->Rotate(turn);
    // No quantum is played after Rotate, so the call itself must set the outcome.
    EXPECT_EQ(mover->GetPathState(turn) & FootPath::OUTCOME, FootPath::DONE);
}

TEST_F(FootMoverTest, AStopAsksForIdle300msLaterUnlessTheWalkStartsAgain) {
    PlayUntil([&] { return mover->IsMoving() && mover->Anim().IsSynced(); }, 300);
    PlayUntil([] { return false; }, 10);
    mover->MoveStop(0);
    EXPECT_EQ(mover->GetPathState(0) & FootPath::OUTCOME, FootPath::STOPPED);
    EXPECT_EQ(mover->Anim().IdleTime(), eQuantImpl::current + 300);
    // Started again within the 300 ms: the move request clears the idle.
    mover->FindPath(0);
    mover->Move(0);
    // Three quanta are 48 ms, well before the idle would fall due, so a zero here means it was
    // cancelled and not that it ran out.
    PlayUntil([] { return false; }, 3);
    EXPECT_EQ(mover->Anim().IdleTime(), 0u);
}

TEST_F(FootMoverTest, TheMoverStoresLoadsAndStoresTheSameText) {
    PlayUntil([] { return false; }, 100);
    mover->SetLocked(true);
    FootMover copy;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        *mover, copy, [](FootMover& m, xIo::xSdl::eWriter& w) { m.Store(w, nullptr); },
        [](FootMover& m, xIo::xSdl::eReader& r) { m.Load(r); }));
    EXPECT_TRUE(copy.IsLocked()) << "a locked mover comes back locked";
}

// Saved blocks that a player's file may carry.
TEST_F(FootMoverTest, SavedFootPathsAreCheckedAsTheyLoad) {
    struct Case {
        const char* block;
        size_t paths;
        int anim;
    };
    // The handle has to come before the flag: the third row is dropped, while the same two items
    // in the other order load in the collision test below. Handle 10 is beyond the range 0 to 9. A
    // half-played animation loads as WORK, and the unknown action falls back to STOP.
    const Case cases[] = {
        {"{footpath {handle 0} {anim \"ENDING\"}}", 1, FootPath::WORK},
        {"{footpath {handle 0} {anim \"BEGINING\"}}", 1, FootPath::WORK},
        {"{footpath {flag 1} {handle 0}}", 0, 0},
        {"{footpath {handle 10}}", 0, 0},
        {"{footpath {handle 1} {action \"JUMP\"}}", 1, FootPath::ANIM_NONE},
    };
    for (const Case& c : cases) {
        FootMover loaded;
        auto reader = xIo::xSdl::eReader::FromText(c.block, "/save/test.sav");
        loaded.Load(reader);
        ASSERT_EQ(loaded.Paths().size(), c.paths) << c.block;
        // Rows that keep no path have nothing to compare, so their anim value is unused.
        if (c.paths) {
            EXPECT_EQ(loaded.Paths()[0]->GetAnim(), c.anim) << c.block;
            EXPECT_EQ(loaded.Paths()[0]->GetAction(), FootPath::STOP) << c.block;
        }
    }
}

TEST_F(FootMoverTest, TwoSavedPathsWithOneHandleKeepTheFirst) {
    xEntity::eEntity* walker = Spawn("hero_warrior");
    ASSERT_NE(walker, nullptr);
    auto* legs = dynamic_cast<FootMover*>(Game::AI::FindMover(walker));
    ASSERT_NE(legs, nullptr);
    // The differing flags show which of the two paths survives.
    auto reader = xIo::xSdl::eReader::FromText("{footpath {handle 0} {flag 1}} {footpath {handle 0} {flag 0}}", "/save/test.sav");
    legs->Load(reader);
    xConsole::eCapture console;
    // The duplicate is dropped when the spawn notification arrives, so it must follow Load, and
    // the console capture must already be open.
    xEntity::NC_Spawn::Send(walker);
    ASSERT_EQ(legs->Paths().size(), 1u);
    EXPECT_EQ(legs->Paths()[0]->Flags(), 1u);
    EXPECT_NE(console.Text().find("FootMover::NC_Spawn ID collision <1>"), string::npos);
}

}  // namespace
