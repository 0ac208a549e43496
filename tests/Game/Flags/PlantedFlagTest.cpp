// Explore and fear flags: planting, paying once, withdrawing, the fear they spread and their
// saved form.
#include "Game/Flags/ExploreFlag.h"
#include "Game/Flags/FearFlag.h"
#include "Game/Flags/FlagsFixture.h"
#include "Game/Flags/FlagsObserver.h"
#include "engine/core/Event.h"
#include "engine/entity/World.h"
#include "engine/scene/Fog.h"

namespace {

using FlagsTest::FlagsFixture;
using Game::Flags::KIND_EXPLORE;
using Game::Flags::KIND_FEAR;

class PlantedFlagTest : public FlagsFixture {
protected:
    // Creates the flag and then pays for it as red, so red's gold is down by the prize on return.
    // The result is the base type: a test may cast it only to the class that belongs to the kind
    // it asked for.
    Game::Flags::Flag* Plant(int kind, float prize, Vec3 at = Vec3(20.0f, 20.0f, 0.0f)) {
        Game::Flags::Flag* flag = Game::Flags::CreateFlagEntity(Kingdom("red"), at, kind);
        EXPECT_NE(flag, nullptr);
        if (flag) {
            EXPECT_TRUE(Game::Flags::PlaceOrderWithPrize(Kingdom("red"), *flag, prize));
        }
        return flag;
    }
};

TEST_F(PlantedFlagTest, AnExploreFlagPaysItsHeroOnceAndGoesOnTheNextQuant) {
    GameMode(true);
    auto* flag = static_cast<Game::Flags::ExploreFlag*>(Plant(KIND_EXPLORE, 100.0f));
    ASSERT_NE(flag, nullptr);
    EXPECT_FLOAT_EQ(Gold("red"), 400.0f);
    // The link reads as null once the entity is gone. The raw flag pointer must not be used after
    // that, so the tests ask the link.
    const eSoftLink<xEntity::eEntity> entity(flag->Owner());
    EXPECT_EQ(Kingdom("red").GetFlagCount(), 1);
    xEntity::eEntity* hero = SpawnOf("hero", "red");
    const float purse = Purse(hero);
    flag->Activate(hero);
    // The second call must pay nothing: the purse is up by 100, not 200.
    flag->Activate(hero);
    EXPECT_FLOAT_EQ(Purse(hero), purse + 100.0f);
    // Starts after the activation, so what it records comes from the quants below. The order is
    // withdrawn first and the flag is announced gone after that.
    KingdomsTest::EventRecorder gone{{Game::Flags::EV_ORDER_REMOVED, Game::Flags::EV_EXPLORE_FLAG_GONE}};
    Quant(2);
    EXPECT_EQ(entity.Get(), nullptr);
    EXPECT_EQ(gone.received, (std::vector<int>{Game::Flags::EV_ORDER_REMOVED, Game::Flags::EV_EXPLORE_FLAG_GONE}));
    EXPECT_EQ(Kingdom("red").GetFlagCount(), 0) << "the view gave its marker back";
}

TEST_F(PlantedFlagTest, AFearFlagEmitsByItsPrizeAndCountsItsDaysDown) {
    auto* flag = static_cast<Game::Flags::FearFlag*>(Plant(KIND_FEAR, 100.0f));
    ASSERT_NE(flag, nullptr);
    EXPECT_FLOAT_EQ(flag->EmissionValue(), -20.0f);
    const eSoftLink<xEntity::eEntity> entity(flag->Owner());
    NewDay(2);
    ASSERT_NE(entity.Get(), nullptr);
    EXPECT_EQ(flag->TheOrder().info.days, 1);
    EXPECT_TRUE(Game::Flags::PlaceOrderWithPrize(Kingdom("red"), *flag, 150.0f));
    // The first day brought the count from 2 to 1, and the raise of 50 sets it back. Without the
    // raise the flag would end on day 3; with it, it takes days 3 and 4.
    EXPECT_EQ(flag->TheOrder().info.days, 2) << "a raise restarts the period";
    NewDay(3);
    NewDay(4);
    EXPECT_EQ(entity.Get(), nullptr);
}

TEST_F(PlantedFlagTest, RemovingAnotherKingdomsOrderLeavesTheFlagStanding) {
    Game::Flags::Flag* flag = Plant(KIND_FEAR, 50.0f);
    ASSERT_NE(flag, nullptr);
    const eSoftLink<xEntity::eEntity> entity(flag->Owner());
    // Green has no order here, so nothing happens. Red's is the flag's only order, and removing
    // that one takes the entity along.
    flag->RemoveOrder(Kingdom("green"));
    ASSERT_NE(entity.Get(), nullptr);
    flag->RemoveOrder(Kingdom("red"));
    EXPECT_EQ(entity.Get(), nullptr);
    // 500 less the prize of 50.
    EXPECT_FLOAT_EQ(Gold("red"), 450.0f) << "nothing is refunded";
}

TEST_F(PlantedFlagTest, AnActivatedExploreFlagSurvivesStoreLoadStore) {
    auto* flag = static_cast<Game::Flags::ExploreFlag*>(Plant(KIND_EXPLORE, 75.0f));
    ASSERT_NE(flag, nullptr);
    // Activated without a hero, so that the saved form is that of a flag already used.
    flag->Activate(nullptr);
    EXPECT_TRUE(RoundTrip(*flag, PrototypeOf<Game::Flags::ExploreFlag>("flag_explore")));
    auto* fear = static_cast<Game::Flags::FearFlag*>(Plant(KIND_FEAR, 25.0f, Vec3(30.0f, 30.0f, 0.0f)));
    ASSERT_NE(fear, nullptr);
    EXPECT_TRUE(RoundTrip(*fear, PrototypeOf<Game::Flags::FearFlag>("flag_fear")));
}

TEST_F(PlantedFlagTest, TheObserverListsFlagsAsTheyComeAndGo) {
    Game::Flags::FlagsObserver observer;
    // Begins before any flag exists, so the lists fill from what is placed afterwards. Destroy
    // ends it again before the scene is taken down.
    observer.Init();
    Game::Flags::Flag* fear = Plant(KIND_FEAR, 10.0f);
    Game::Flags::Flag* explore = Plant(KIND_EXPLORE, 10.0f, Vec3(25.0f, 25.0f, 0.0f));
    xEntity::eEntity* target = SpawnOf("hero", "blue");
    Order("red", target, Game::Flags::KIND_ATTACK, 10.0f);
    ASSERT_TRUE(fear && explore);
    EXPECT_EQ(observer.FearFlags().size(), 1u);
    EXPECT_EQ(observer.ExploreFlags().size(), 1u);
    EXPECT_EQ(observer.OrderFlags().size(), 1u);
    fear->RemoveOrder(Kingdom("red"));
    // The order flag leaves the observer's list when its last order goes, although the target hero
    // lives on.
    Game::Flags::FindFlag(target)->RemoveOrder(Kingdom("red"));
    EXPECT_TRUE(observer.FearFlags().empty());
    EXPECT_TRUE(observer.OrderFlags().empty());
    observer.Destroy();
}

TEST_F(PlantedFlagTest, AFearFlagNeedsAnExploredCellWhileTheFogIsOn) {
    xScene::xFog::eFog* fog = xScene::xFog::eFog::Get();
    if (!fog) GTEST_SKIP() << "the scene has no fog";
    fog->Enabled(true);
    EXPECT_FALSE(Game::Flags::CanPlaceFlagAt(Kingdom("red"), Vec3(20.0f, 20.0f, 0.0f), KIND_FEAR));
    // Close to the largest float and far beyond the range of an int, so it must be refused before
    // it is turned into a cell number.
    EXPECT_FALSE(Game::Flags::CanPlaceFlagAt(Kingdom("red"), Vec3(3.0e38f, 0.0f, 0.0f), KIND_FEAR));
    // The same place that was just refused for a fear flag: the need for an explored cell does not
    // bind explore flags.
    EXPECT_TRUE(Game::Flags::CanPlaceFlagAt(Kingdom("red"), Vec3(20.0f, 20.0f, 0.0f), KIND_EXPLORE));
    fog->Enabled(false);
    EXPECT_TRUE(Game::Flags::CanPlaceFlagAt(Kingdom("red"), Vec3(20.0f, 20.0f, 0.0f), KIND_FEAR));
    Kingdom("red").SetDefFlagCost(KIND_FEAR, 600.0f);
    // Place and fog passed one step earlier. Now the default cost of 600 is more than red's 500
    // gold.
    EXPECT_FALSE(Game::Flags::CanPlaceFlagAt(Kingdom("red"), Vec3(20.0f, 20.0f, 0.0f), KIND_FEAR));
}

}  // namespace
