// Creature idles: the pauses, the guide the creature spawns and follows, water and the ground,
// game mode only, and the guide going with the creature.
#include "Game/animation/CreaturesAnim.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "Game/animation/AnimNotifier.h"
#include "Game/animation/AnimationStart.h"
#include "Game/animation/AnimationFixture.h"
#include "engine/entity/Animations.h"
#include "engine/entity/Delete.h"
#include "engine/entity/World.h"
#include "engine/scene/Land.h"

namespace {

using namespace AnimationTest;
using Game::Animation::CreaturesAnim;

constexpr const char* GUIDE = R"({skeleton {bone "root" {bone "traectory_point" {at 2.0 0.0 5.0}}}}
{animations {clip "hop" {length 1.0}}}
{extenders {"anim_notifier"}})";

class CreaturesAnimTest : public AnimationFixture {
protected:
    void SetUp() override {
        AnimationFixture::SetUp();
        Define("traectory", GUIDE);
        Define("rabbit", Creature("{hydrophobia}"));
        Define("frog", Creature(""));
        Define("statue", R"({skeleton {bone "root"}} {animations {clip "idle" {length 0.1}}}
                           {extenders {"creatures_anim" {min 0.1} {max 0.2}}})");
        land = xScene::xLand::eLand::Get();
        ASSERT_NE(land, nullptr);
    }
    static std::string Creature(const std::string& keys) {
        return R"({skeleton {bone "root"}} {animations {clip "idle" {length 0.1}} {clip "walk" {length 0.5}}}
                  {extenders {"creatures_anim" {anims "hop"} {offset 0.25} {min 0.1} {max 0.2} )" + keys + "}}";
    }
    xEntity::eEntity* SpawnAt(const char* id, const Vec3& position) {
        return xEntity::eSpawn(xEntity::xRaw::eId(id)).Position(position).World(&xScene::eScene::the->World());
    }
    static CreaturesAnim* Of(xEntity::eEntity* entity) { return xEntity::Extender<CreaturesAnim>(entity); }

    xScene::xLand::eLand* land = nullptr;
};

TEST_F(CreaturesAnimTest, PausesAreTenthsBetweenMinAndMax) {
    std::set<long> seen;
    for (int i = 0; i < 500; ++i) seen.insert(std::lround(Game::Animation::RandomStep(1.0f, 2.0f) * 10.0f));
    EXPECT_EQ(seen, (std::set<long>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    EXPECT_EQ(Game::Animation::RandomAnimName({}), eTag());
}

TEST_F(CreaturesAnimTest, ACreatureSpawnsItsGuideOnTheGroundAndIdlesInGameModeOnly) {
    land->SetHeight(1.0f);
    xEntity::eEntity* rabbit = SpawnAt("rabbit", Vec3(10.0f, 10.0f, 7.0f));
    CreaturesAnim* creature = Of(rabbit);
    ASSERT_NE(creature, nullptr);
    EXPECT_FLOAT_EQ(rabbit->Position().z, 1.25f) << "the ground plus its offset";
    xEntity::eEntity* guide = creature->Guide();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(xEntity::Name(guide), "traectory");
    EXPECT_FALSE(guide->Storeable());
    EXPECT_EQ(xEntity::Extender<Game::Animation::AnimNotifier>(guide)->creature, rabbit->Id());

    Quant(5);
    EXPECT_EQ(creature->Phase(), CreaturesAnim::NewCycle) << "the editor does not cycle";
    GameMode(true);
    Quant();
    EXPECT_EQ(creature->Phase(), CreaturesAnim::Waiting);
    EXPECT_NE(xEntity::Animations(rabbit)->Find(eTag("idle")), nullptr);
    const float pause = creature->PauseLeft();
    EXPECT_TRUE(std::fabs(pause - 0.1f) < 1e-6f || std::fabs(pause - 0.19f) < 1e-6f || (pause > 0.1f && pause < 0.19f));
}

TEST_F(CreaturesAnimTest, ACreatureFollowsItsTrajectoryOverTheGround) {
    land->SetHeight(1.0f);
    xEntity::eEntity* frog = SpawnAt("frog", Vec3(10.0f, 10.0f, 0.0f));
    GameMode(true);
    ASSERT_TRUE(QuantUntil([&] { return Of(frog)->Phase() == CreaturesAnim::Moving; }));
    Quant();
    // The bone lies 2 ahead and 5 up: the frog stands 2 ahead, on the ground plus its offset.
    EXPECT_FLOAT_EQ(frog->Position().x, 12.0f);
    EXPECT_FLOAT_EQ(frog->Position().y, 10.0f);
    EXPECT_FLOAT_EQ(frog->Position().z, 1.25f);
    EXPECT_NE(xEntity::Animations(frog)->Find(eTag("walk")), nullptr);
    // Water does not stop it.
    land->SetWater(true, 5.0f);
    Quant();
    EXPECT_EQ(Of(frog)->Phase(), CreaturesAnim::Moving);
    // Its trajectory ends: a new cycle, the walk stopped.
    ASSERT_TRUE(QuantUntil([&] { return Of(frog)->Phase() == CreaturesAnim::Waiting; }));
    EXPECT_EQ(xEntity::Animations(frog)->Find(eTag("walk")), nullptr);
    EXPECT_FALSE(xEntity::Animations(Of(frog)->Guide())->Running());
}

TEST_F(CreaturesAnimTest, AHydrophobicCreatureStopsAtWater) {
    xEntity::eEntity* rabbit = SpawnAt("rabbit", Vec3(10.0f, 10.0f, 0.0f));
    GameMode(true);
    ASSERT_TRUE(QuantUntil([&] { return Of(rabbit)->Phase() == CreaturesAnim::Moving; }));
    Quant();
    EXPECT_FLOAT_EQ(rabbit->Position().x, 12.0f);
    land->SetWater(true, 5.0f);
    Quant();
    EXPECT_EQ(Of(rabbit)->Phase(), CreaturesAnim::Waiting) << "stopped and idling again";
    EXPECT_FLOAT_EQ(rabbit->Position().x, 12.0f);
    EXPECT_EQ(xEntity::Animations(rabbit)->Find(eTag("walk")), nullptr);
}

TEST_F(CreaturesAnimTest, ACreatureWithoutTrajectoriesNeverMoves) {
    xEntity::eEntity* statue = SpawnAt("statue", Vec3(3.0f, 4.0f, 0.0f));
    GameMode(true);
    Quant(200);
    EXPECT_FLOAT_EQ(statue->Position().x, 3.0f);
    EXPECT_NE(Of(statue)->Phase(), CreaturesAnim::Moving);
}

TEST_F(CreaturesAnimTest, TheGuideGoesWithTheCreature) {
    xEntity::eEntity* rabbit = SpawnAt("rabbit", Vec3(10.0f, 10.0f, 0.0f));
    const eEntityObjectId guideId = Of(rabbit)->Guide()->Id();
    xEntity::Delete(rabbit, 0);
    EXPECT_EQ(xScene::eScene::the->FindEntity(guideId), nullptr);
    Quant();
}

}  // namespace
