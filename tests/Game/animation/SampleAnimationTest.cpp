// The sample data of the units' animation: the hero's machine, work states, attachments and splash,
// the meadow mission's rabbit with its guide, and the rabbit that walks round a circle.
#include <gtest/gtest.h>

#include "Game/Fighting/RegisterFighting.h"
#include "Game/Fighting/SplashHitProperty.h"
#include "Game/Units/FXAttachment.h"
#include "Game/Units/ItemsAttachment.h"
#include "Game/animation/AnimationFixture.h"
#include "Game/animation/AnimationsFSM.h"
#include "Game/animation/CircleMove.h"
#include "Game/animation/CreaturesAnim.h"
#include "engine/entity/Animations.h"

namespace {

using namespace AnimationTest;

// Checks the shipped sample data through the same extenders the game uses, on top of a mounted
// sample instead of definitions written in the test. One test reads what a spawned hero carries,
// one loads a level and lets its rabbit cycle, and one switches a circle walk on and off. Mounting
// comes in the set-up, so a sample that fails to mount ends the test before it spawns anything.
class SampleAnimationTest : public AnimationFixture {
protected:
    void SetUp() override {
        AnimationFixture::SetUp();
        Game::RegisterFighting();
        ASSERT_TRUE(MountSample());
    }
};

TEST_F(SampleAnimationTest, TheHeroCarriesItsMachineAttachmentsAndSplash) {
    xEntity::eEntity* hero = Spawn("hero_warrior");
    ASSERT_NE(hero, nullptr);
    const auto* machine = Game::Animation::GetAnimationsFSM(hero);
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->StateCount(), 4);
    EXPECT_EQ(machine->SharedWorkStates()->Count(), 4) << "idle, walk, attack and death";
    EXPECT_TRUE(machine->IsInTaggedState(eTag("idle")));
    const auto* items = Game::ItemsAttachment::Find(hero);
    ASSERT_NE(items, nullptr);
    // Asserted, not expected, because the lines below index the first record.
    ASSERT_EQ(items->Records().size(), 1u);
    EXPECT_EQ(items->Records()[0].model.Text(), "axe");
    EXPECT_NE(items->Records()[0].attached, nullptr);
    const auto* fx = Game::FXAttachment::Find(hero);
    ASSERT_NE(fx, nullptr);
    EXPECT_TRUE(fx->DelayRunning());
    const Game::SplashHitProperty& splash = Game::SplashHitProperty::Of(hero);
    // Compares addresses: the hero must have a splash of its own, not the default that is shared.
    EXPECT_NE(&splash, &Game::SplashHitProperty::SharedDefault());
    EXPECT_EQ(splash.effect, eTag("blood_splash"));
    EXPECT_EQ(splash.place, eTag("chest_fx_point"));
}

TEST_F(SampleAnimationTest, TheMeadowsRabbitHopsAboutWithItsGuide) {
    ASSERT_TRUE(LoadLevel("single_missions/sample:meadow"));
    xEntity::eEntity* rabbit = nullptr;
    xEntity::eEntity* guide = nullptr;
    for (int i = 0; i < xScene::eScene::the->EntityCount(); ++i) {
        xEntity::eEntity* entity = xScene::eScene::the->Entity(i);
        // A scene slot may be null, so it is skipped before its name is read.
        if (!entity) continue;
        if (xEntity::Name(entity) == "rabbit") rabbit = entity;
        if (xEntity::Name(entity) == "traectory") guide = entity;
    }
    ASSERT_NE(rabbit, nullptr);
    ASSERT_NE(guide, nullptr);
    auto* creature = xEntity::Extender<Game::Animation::CreaturesAnim>(rabbit);
    ASSERT_NE(creature, nullptr);
    EXPECT_EQ(creature->Guide(), guide);
    // Creatures stay at the start of their cycle in the editor, so without game mode the rabbit
    // would never reach Moving.
    GameMode(true);
    const Vec3 start = rabbit->Position();
    EXPECT_TRUE(QuantUntil([&] { return creature->Phase() == Game::Animation::CreaturesAnim::Moving; }, 400));
    // The phase turns to Moving first; one more quant lets the trajectory move the rabbit.
    Quant();
    EXPECT_NE(rabbit->Position(), start) << "it hopped";
}

TEST_F(SampleAnimationTest, TheCircleRabbitWalksOnceSwitchedOn) {
    // The switch and centre are static, so an earlier test's walk must not leak in here, nor this
    // one into the next.
    Game::Animation::CircleMove::ResetShared();
    xEntity::eEntity* rabbit = Spawn("rabbit_circle");
    ASSERT_NE(rabbit, nullptr);
    auto* move = xEntity::Extender<Game::Animation::CircleMove>(rabbit);
    ASSERT_NE(move, nullptr);
    const Vec3 start = rabbit->Position();
    move->SetOn(true);
    Quant();
    EXPECT_NE(rabbit->Position(), start);
    move->SetOn(false);
    EXPECT_EQ(rabbit->Position(), start);
    Game::Animation::CircleMove::ResetShared();
}

}  // namespace
