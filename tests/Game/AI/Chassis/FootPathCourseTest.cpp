// A walk under way in a save: the hero of the walking level saved mid-walk and restored walks on
// exactly as the game that went on; the saved course stores the same text again; damaged courses
// are refused and older saves without one get the search and restart of the spawn fix-up.
#include <gtest/gtest.h>

#include <string>

#include "Game/AI/Chassis/WalkFixture.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/StoreText.h"
#include "engine/scene/Clipper.h"
#include "engine/scene/Manager.h"
#include "support/MessageOf.h"
#include "support/SdlRoundTrip.h"
#include "support/TempFolder.h"

namespace {

using Game::AI::FootMover;
using Game::AI::FootPath;

constexpr const char* COURSE_SAVE = "@/saves/singles/course/";

class FootPathCourseTest : public WalkTest::WalkFixture {
protected:
    static bool SaveWalk() {
        xScene::eManager manager(xScene::eManager::MODE_SAVE);
        Named(manager);
        return manager.Process();
    }
    static bool RestoreWalk() {
        xScene::eManager manager(xScene::eManager::MODE_RESTORE);
        Named(manager).Prepare();
        return manager.Process();
    }
    static xScene::eManager& Named(xScene::eManager& manager) {
        manager.MapName(std::string(COURSE_SAVE) + "map.sav");
        manager.MissionName(std::string(COURSE_SAVE) + "mission.sav");
        manager.StateName(std::string(COURSE_SAVE) + "state.sav");
        manager.LocationPath(xScene::eLocation("single_missions/walk:hero").Path());
        return manager;
    }
    // Where the hero stands and faces, and its mover's saved text.
    std::string Walked() const {
        const std::string mover = xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { this->mover->Store(w, nullptr); });
        const Vec3 p = hero->Position();
        const Vec2 d = hero->Direction();
        return std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(d.x) + " " + std::to_string(d.y) + "\n" + mover;
    }
    void Reattach() {
        hero = xScene::eScene::the->World().Find(eEntityObjectId(2));
        ASSERT_NE(hero, nullptr);
        mover = dynamic_cast<FootMover*>(Game::AI::FindMover(hero));
        ASSERT_NE(mover, nullptr);
        xScene::eScene::the->GameMode(true);
    }

    TestSupport::ScopedProfileFolder profile;
};

TEST_F(FootPathCourseTest, AHeroSavedMidWalkWalksOnAsTheGameThatWentOn) {
    // Into the walk, past its first corner of the curves.
    PlayUntil([&] { return mover->IsMoving() && mover->Anim().IsSynced(); }, 500);
    PlayUntil([] { return false; }, 150);
    ASSERT_EQ(mover->Paths()[0]->GetAction(), FootPath::MOVE);
    ASSERT_GT(mover->Paths()[0]->Controller().Travelled(), 1.0f);
    ASSERT_TRUE(SaveWalk());
    PlayUntil([] { return false; }, 300);
    const std::string straight = Walked();

    ASSERT_TRUE(RestoreWalk());
    ASSERT_NO_FATAL_FAILURE(Reattach());
    EXPECT_EQ(mover->Paths()[0]->GetAction(), FootPath::MOVE) << "the move goes on, it does not start again";
    EXPECT_TRUE(mover->IsMoving()) << "walkers that step before it in the first quant steer round a walker";
    PlayUntil([] { return false; }, 300);
    EXPECT_EQ(Walked(), straight);
}

// A task that walks again (a hunter whose prey moved) searches and moves before the mover's own
// quant: the walk steps at once when the machine was moving in the quant before the save, as in
// the game that went on, and asks the machine for no move it already plays.
TEST_F(FootPathCourseTest, AWalkStartedAgainBeforeTheFirstQuantAfterALoadStepsAsTheGameThatWentOn) {
    PlayUntil([&] { return mover->IsMoving() && mover->Anim().IsSynced(); }, 500);
    PlayUntil([] { return false; }, 40);
    ASSERT_TRUE(SaveWalk());
    auto walkAgain = [&] {
        mover->FindPath(0);
        mover->Move(0);
        const std::string first = Walked();
        PlayUntil([] { return false; }, 30);
        return first + "\n" + Walked();
    };
    const std::string straight = walkAgain();

    ASSERT_TRUE(RestoreWalk());
    ASSERT_NO_FATAL_FAILURE(Reattach());
    EXPECT_TRUE(mover->Anim().IsSynced());
    EXPECT_EQ(walkAgain(), straight);
}

TEST_F(FootPathCourseTest, AStopSavedBeforeItsIdleIsDueAsksForTheIdleAtTheSameMoment) {
    PlayUntil([&] { return mover->IsMoving() && mover->Anim().IsSynced(); }, 500);
    PlayUntil([] { return false; }, 20);
    mover->MoveStop(0);
    const uint32_t due = mover->Anim().IdleTime();
    ASSERT_NE(due, 0u);
    ASSERT_TRUE(SaveWalk());
    ASSERT_TRUE(RestoreWalk());
    ASSERT_NO_FATAL_FAILURE(Reattach());
    EXPECT_EQ(mover->Anim().IdleTime(), due);
}

TEST_F(FootPathCourseTest, AMoverMidWalkStoresLoadsAndStoresTheSameText) {
    PlayUntil([&] { return mover->IsMoving() && mover->Anim().IsSynced(); }, 500);
    PlayUntil([] { return false; }, 100);
    FootMover copy;
    std::string text;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        *mover, copy, [](FootMover& m, xIo::xSdl::eWriter& w) { m.Store(w, nullptr); },
        [](FootMover& m, xIo::xSdl::eReader& r) { m.Load(r); }, &text));
    for (const char* item : {"{course", "{found ", "{curve ", "{controller ", "{synced}"}) EXPECT_NE(text.find(item), std::string::npos) << item;
    ASSERT_EQ(copy.Paths().size(), 1u);
    EXPECT_TRUE(copy.Paths()[0]->HasCourse());
    EXPECT_EQ(copy.Paths()[0]->Controller().TaskIndex(), mover->Paths()[0]->Controller().TaskIndex());
}

TEST_F(FootPathCourseTest, DamagedCoursesAreRefusedAndAPathWithoutOneIsFixedUpOnSpawn) {
    const char* damaged[] = {
        "{footpath {handle 0} {course {line 0.0 0.0 4.0 0.0}}}",                          // no controller
        "{footpath {handle 0} {course {line 0.0 0.0 4.0 0.0} {controller 1 0.0 0.0}}}",  // no such task
        "{footpath {handle 0} {course {line 0.0 0.0 4.0 0.0} {controller 0 -1.0 0.0}}}",
        "{footpath {handle 0} {course {curve 1.0 1.0 -2.0 0.0 1.0} {controller 0 0.0 0.0}}}",
        "{footpath {handle 0} {course {found 0 nan 0.0 0.0}}}",
        // Points off any map, a key twice.
        "{footpath {handle 0} {course {found 0 -1e9 0.0 0.0}}}",
        "{footpath {handle 0} {course {line 0.0 0.0 1.8e19 0.0} {controller 0 0.0 0.0}}}",
        "{footpath {handle 0} {course {curve 1.0 -1e9 2.0 0.0 1.0} {controller 0 0.0 0.0}}}",
        "{footpath {handle 0} {course {curve 1.0 1.0 1.8e19 0.0 1.0} {controller 0 0.0 0.0}}}",
        "{footpath {handle 0} {course {stuck 1} {stuck 2}}}",
        // The synchroniser's mark is written without a value.
        "{synced true}",
    };
    for (const char* block : damaged) {
        FootMover loaded;
        auto reader = xIo::xSdl::eReader::FromText(block, "/save/test.sav");
        EXPECT_THROW(loaded.Load(reader), xIo::xSdl::EFormat) << block;
    }
    // The map bounds the points: its rectangle, widened by its larger side each way.
    xScene::eClipper* clipper = xScene::ClipperCommon();
    ASSERT_NE(clipper, nullptr);
    const float rect[4] = {clipper->X0(), clipper->Y0(), clipper->X1(), clipper->Y1()};
    clipper->SetRect(-10.0f, -10.0f, 10.0f, 10.0f);
    for (const auto& [block, good] : {std::pair{"{footpath {handle 0} {course {found 0 -30.0 30.0 0.0}}}", true},
                                      std::pair{"{footpath {handle 0} {course {found 0 0.0 30.5 0.0}}}", false},
                                      std::pair{"{footpath {handle 0} {course {line -31.0 0.0 4.0 0.0} {controller 0 0.0 0.0}}}", false}}) {
        FootMover loaded;
        auto reader = xIo::xSdl::eReader::FromText(block, "/save/test.sav");
        if (good) EXPECT_NO_THROW(loaded.Load(reader)) << block;
        else EXPECT_THROW(loaded.Load(reader), xIo::xSdl::EFormat) << block;
    }
    clipper->SetRect(rect[0], rect[1], rect[2], rect[3]);
    // A path's destination and the point it looks at lie in the world, its distance is a length of
    // it: a place beyond is refused naming the block.
    for (const auto& [item, message] :
         {std::pair{"{destination 1048576.0 -1048576.0} {lookat 0.0 0.0} {distance -1.0}", ""},
          std::pair{"{destination 1048576.5 0.0}", "\"destination\" must be from -1048576.0 to 1048576.0, found 1048576.5 in block \"footpath/destination\""},
          std::pair{"{destination 0.0 -1048576.5}", "\"destination\" must be from -1048576.0 to 1048576.0, found -1048576.5 in block \"footpath/destination\""},
          std::pair{"{destination 4194304.0 0.0}", "\"destination\" must be from -1048576.0 to 1048576.0, found 4194304.0 in block \"footpath/destination\""},
          std::pair{"{lookat 0.0 4194304}", "\"lookat\" must be from -1048576.0 to 1048576.0, found 4194304 in block \"footpath/lookat\""},
          std::pair{"{distance 4194304.5}", "\"distance\" must be from -4194304.0 to 4194304.0, found 4194304.5 in block \"footpath/distance\""}}) {
        SCOPED_TRACE(item);
        FootMover loaded;
        auto reader = xIo::xSdl::eReader::FromText(std::string("{footpath {handle 0} ") + item + "}", "/save/test.sav");
        const std::string refusal = TestSupport::MessageOf<xIo::xSdl::EFormat>([&] { loaded.Load(reader); });
        if (*message == 0) EXPECT_EQ(refusal, "<nothing thrown>");
        else EXPECT_TRUE(refusal.ends_with(std::string("): ") + message)) << refusal;
    }
    // An older save's running move: searched again and restarted when the unit spawns.
    xEntity::eEntity* walker = Spawn("hero_warrior");
    ASSERT_NE(walker, nullptr);
    auto* legs = dynamic_cast<FootMover*>(Game::AI::FindMover(walker));
    ASSERT_NE(legs, nullptr);
    auto reader = xIo::xSdl::eReader::FromText(
        "{footpath {handle 0} {flag 1} {state 10} {destination 20.0 20.0} {action \"MOVE\"} {goal \"MOVE\"} {anim \"WORK\"}}",
        "/save/test.sav");
    legs->Load(reader);
    ASSERT_FALSE(legs->Paths()[0]->HasCourse());
    xEntity::NC_Spawn::Send(walker);
    EXPECT_EQ(legs->Paths()[0]->GetAction(), FootPath::STOP);
    EXPECT_EQ(legs->Paths()[0]->GetAnim(), FootPath::ANIM_NONE);
}

}  // namespace
