// The animation system: clips from the definition, time from the game clock, the end reported once
// with its flag, loops, speed, frames, poses and stops.
#include <gtest/gtest.h>

#include "engine/core/QuantClock.h"
#include "engine/entity/Animations.h"
#include "engine/entity/EntityTestSupport.h"

namespace {

using namespace EntityTest;

class AnimationTest : public EntityFixture {
protected:
    void SetUp() override {
        EntityFixture::SetUp();
        eQuantImpl::Reset();
        Define("door", "{animations {clip \"open\" {length 1.5} {end \"ANIM_FINISHED\"}} {clip \"spin\" {length 1.0} {frames 10}}}"
                       " {extenders {alpha}}");
        door = Spawn("door");
        Alpha* alpha = xEntity::Extender<Alpha>(door);
        alpha->NotifyScript(xEntity::NS_AnimationEnd);
        alpha->onNotifyScript = [this](Alpha&, const xEntity::eNotifyScript& n) {
            ends.push_back(n.GetString("animation") + " " + n.GetString("flag") + " at " + std::to_string(eQuantImpl::current));
        };
        animations = xEntity::Animations(door);
    }
    void TearDown() override {
        eQuantImpl::Reset();
        EntityFixture::TearDown();
    }
    // Quanta of `ms` until `until` ms of game time.
    void Run(uint32_t ms, uint32_t until) {
        while (eQuantImpl::current < until) {
            eQuantImpl::Advance(ms);
            world->Quant();
        }
    }
    xEntity::eEntity* door = nullptr;
    xBone::eAnimationSystem* animations = nullptr;
    std::vector<std::string> ends;
};

TEST_F(AnimationTest, AnEndIsReportedOnTheFirstQuantAtOrAfterItsLength) {
    struct {
        uint32_t quantMs;
        uint32_t endsAt;
    } cases[] = {{16, 1504}, {10, 1500}, {500, 1500}, {7, 1505}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quantMs);
        ends.clear();
        eQuantImpl::Advance(3);  // any moment: the time counts from the start
        const uint32_t start = eQuantImpl::current;
        ASSERT_NE(animations->Start(eTag("open"), xBone::ANM_START), nullptr);
        Run(c.quantMs, start + 3000);
        EXPECT_EQ(ends, (std::vector<std::string>{"open ANIM_FINISHED at " + std::to_string(start + c.endsAt)}));
        EXPECT_EQ(animations->Find(eTag("open")), nullptr);
    }
}

TEST_F(AnimationTest, LoopsNeverEndAndSpeedScalesTime) {
    xBone::eAnimator* loop = animations->Start(eTag("spin"), xBone::ANM_START | xBone::ANM_LOOP);
    ASSERT_NE(loop, nullptr);
    Run(16, 10000);
    EXPECT_TRUE(ends.empty());
    ASSERT_EQ(animations->Find(eTag("spin")), loop);
    Run(50, 10250);
    EXPECT_NEAR(loop->Frame(), 2.5f, 1e-4f);

    animations->Start(eTag("open"), xBone::ANM_START, 2.0f, xBone::eAnimationFlags::Get("TRA_FINISHED"));
    EXPECT_FLOAT_EQ(animations->Find(eTag("open"))->Duration(), 0.75f);
    const uint32_t start = eQuantImpl::current;
    Run(50, start + 1000);
    EXPECT_EQ(ends, (std::vector<std::string>{"open TRA_FINISHED at " + std::to_string(start + 750)}));
}

TEST_F(AnimationTest, FramesStopsAndPoses) {
    // Set to frame 5 of 10: half of its second is left.
    ASSERT_NE(animations->Start(eTag("spin"), xBone::ANM_START | xBone::ANM_SET_FRAME, 1.0f, {}, 5.0f), nullptr);
    EXPECT_FLOAT_EQ(animations->Find(eTag("spin"))->Frame(), 5.0f);
    Run(100, eQuantImpl::current + 500);
    EXPECT_EQ(ends.size(), 1u);

    // A stop reports nothing; a stop through Start with ANM_STOP neither.
    animations->Start(eTag("open"), xBone::ANM_START);
    EXPECT_TRUE(animations->Stop(eTag("open")));
    EXPECT_FALSE(animations->Stop(eTag("open")));
    animations->Start(eTag("spin"), xBone::ANM_START);
    EXPECT_EQ(animations->Start(eTag("spin"), xBone::ANM_STOP), nullptr);
    Run(100, eQuantImpl::current + 3000);
    EXPECT_EQ(ends.size(), 1u);

    // A pose holds its last frame after its end.
    animations->Start(eTag("spin"), xBone::ANM_START | xBone::ANM_TIME);
    Run(100, eQuantImpl::current + 2000);
    EXPECT_EQ(ends.size(), 2u);
    ASSERT_NE(animations->Find(eTag("spin")), nullptr);
    EXPECT_TRUE(animations->Find(eTag("spin"))->Holding());
    EXPECT_FLOAT_EQ(animations->Find(eTag("spin"))->Frame(), 10.0f);
    EXPECT_TRUE(xEntity::HasAnimationsOrLinks(door));

    EXPECT_EQ(animations->Start(eTag("fly"), xBone::ANM_START), nullptr) << "no such clip";
    EXPECT_TRUE(animations->Add("/entity/doors/open"));
    EXPECT_FALSE(animations->Add("/entity/doors/fly"));
}

// An effect plays its {onspawn} clip from the moment it spawns, once, and its end is heard like any
// other; an entity made with spawning held back starts it only when it spawns.
TEST_F(AnimationTest, AClipMarkedOnSpawnPlaysOnceFromTheSpawn) {
    Define("splash", "{animations {clip \"play\" {length 0.5} {end \"ANIM_FINISHED\"} {onspawn}} {clip \"idle\" {length 1.0}}}"
                     " {extenders {alpha}}");
    eQuantImpl::Advance(100);
    const uint32_t start = eQuantImpl::current;
    xEntity::eEntity* splash = Spawn("splash");
    ASSERT_NE(splash, nullptr);
    xBone::eAnimationSystem* own = xEntity::Animations(splash);
    ASSERT_EQ(own->Animators().size(), 1u) << "only the clip marked {onspawn}";
    EXPECT_EQ(own->Animators().front()->Name(), eTag("play"));
    Alpha* alpha = xEntity::Extender<Alpha>(splash);
    alpha->NotifyScript(xEntity::NS_AnimationEnd);
    std::vector<std::string> heard;
    alpha->onNotifyScript = [&](Alpha&, const xEntity::eNotifyScript& n) {
        heard.push_back(n.GetString("animation") + " at " + std::to_string(eQuantImpl::current - start));
    };
    Run(16, start + 2000);
    EXPECT_EQ(heard, (std::vector<std::string>{"play at 512"}));
    EXPECT_FALSE(own->Running());
    // The door's clips carry no mark: nothing of it started by itself.
    EXPECT_TRUE(ends.empty());

    EXPECT_FALSE(splash->Deleted()) << "no {delete}: the entity outlives its clip";

    xEntity::eSpawn held(xEntity::xRaw::eId("splash"));
    held.World(world.get()).DisableSpawn();
    xEntity::eEntity* later = held;
    ASSERT_NE(later, nullptr);
    EXPECT_FALSE(xEntity::Animations(later)->Running());
    later->Spawn();
    EXPECT_TRUE(xEntity::Animations(later)->Running());
}

// A clip marked {delete} is the entity's life: when it ends, its end is heard, then the entity is
// deleted; a looped one never ends, so it never deletes.
TEST_F(AnimationTest, AClipMarkedDeleteEndsItsEntity) {
    Define("coin", "{animations {clip \"play\" {length 0.5} {end \"ANIM_FINISHED\"} {onspawn} {delete}}} {extenders {alpha}}");
    xEntity::eEntity* coin = Spawn("coin");
    ASSERT_NE(coin, nullptr);
    Alpha* alpha = xEntity::Extender<Alpha>(coin);
    alpha->NotifyScript(xEntity::NS_AnimationEnd);
    bool deletedWhenHeard = true;
    int heard = 0;
    alpha->onNotifyScript = [&](Alpha&, const xEntity::eNotifyScript&) {
        ++heard;
        deletedWhenHeard = coin->Deleted();
    };
    const uint32_t start = eQuantImpl::current;
    Run(16, start + 496);
    EXPECT_FALSE(coin->Deleted());
    Run(16, start + 512);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(deletedWhenHeard);
    EXPECT_TRUE(coin->Deleted());
    EXPECT_EQ(world->Find(coin->Id()), nullptr);

    xEntity::eEntity* looped = Spawn("coin");
    xEntity::Animations(looped)->Start(eTag("play"), xBone::ANM_START | xBone::ANM_LOOP);
    Run(16, eQuantImpl::current + 3000);
    EXPECT_FALSE(looped->Deleted());
}

}  // namespace
