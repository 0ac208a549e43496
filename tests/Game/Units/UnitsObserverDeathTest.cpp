// The units observer with the units' death: counting, deaths and resurrections, removed kingdoms
// and the fall of a castle.
#include "Game/Units/UnitsObserver.h"

#include <gtest/gtest.h>

#include "Game/Death/DeathFixture.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingEventData.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "engine/scene/MissionZones.h"

namespace {

using Game::UnitsObserver;

class UnitsObserverDeathTest : public DeathTest::DeathFixture {
protected:
    // Counts through the observer itself, so the checks see the lists it keeps from spawns, deaths
    // and changes of side.
    static int Count(const char* kingdom, const char* type = "hero") {
        return UnitsObserver::Get()->CountUnits(K(kingdom), xEntity::xRaw::eId(type));
    }
    // Sends just the removal event and leaves the entity standing. That is why the castle test can
    // report the same castle twice.
    static void Destroyed(xEntity::eEntity* building) {
        eEvent(Game::BuildingObserver::EV_BUILDING_REMOVED, new Game::BuildingEventData(Game::Building::FromEntity(building))).Send();
    }
};

TEST_F(UnitsObserverDeathTest, CountsFollowSpawnFinalDeathResurrectionAndChangeOfSide) {
    GameMode(true);
    xEntity::eEntity* a = SpawnOf("hero", "red");
    xEntity::eEntity* b = SpawnOf("hero", "red");
    SpawnOf("peasant", "red");
    EXPECT_EQ(Count("red"), 2);
    EXPECT_EQ(Count("red", "peasant"), 1);
    EXPECT_EQ(Count("blue"), 0);

    // Death goes in stages. After the animation the unit still counts, so red stays at 2; on
    // reaching SOUL it drops to 1, and reviving brings it back to 2.
    Kill(a);
    EndDeathAnimation(a);
    EXPECT_EQ(Count("red"), 2) << "still counted while its grave stands";
    QuantUntil(a, Game::UnitDeath::SOUL);
    EXPECT_EQ(Count("red"), 1);
    DeathOf(a).Revive(true);
    EXPECT_EQ(Count("red"), 2);

    // A change of side must move the unit between the lists: red goes from 2 to 1 and blue from 0
    // to 1.
    Of(b, "blue");
    EXPECT_EQ(Count("red"), 1);
    EXPECT_EQ(Count("blue"), 1);
}

TEST_F(UnitsObserverDeathTest, UnitsInAZoneAreCountedAndAnUnknownZoneCountsNone) {
    SpawnOf("hero", "red", Vec3(10.0f, 10.0f, 0.0f));
    SpawnOf("hero", "red", Vec3(50.0f, 50.0f, 0.0f));
    // The zone of size 5 is centred on the first hero; the second is about 56 away, so one of two
    // counts.
    xHelper::eMissionZones::Get()->Add(eTag("yard"), Vec3(10.0f, 10.0f, 0.0f), 5.0f);
    EXPECT_EQ(UnitsObserver::Get()->CountUnitsInZone(K("red"), eTag("yard")), 1);
    EXPECT_EQ(UnitsObserver::Get()->CountUnitsInZone(K("red"), eTag("nowhere")), 0);
    EXPECT_EQ(UnitsObserver::Get()->CountUnitsInZone(K("blue"), eTag("yard")), 0);
}

TEST_F(UnitsObserverDeathTest, ACastleDestroyedDuringPlaySendsItsUnitsAwayButNotInTheEditor) {
    xEntity::eEntity* castle = SpawnOf("castle", "red");
    xEntity::eEntity* red = SpawnOf("hero", "red");
    xEntity::eEntity* blue = SpawnOf("hero", "blue");
    // Sent before game mode is switched on, so the units must stay. The same event for the same
    // castle sends red away below.
    Destroyed(castle);
    EXPECT_FALSE(DeathOf(red).Leaving()) << "editor";
    GameMode(true);
    Destroyed(SpawnOf("guild", "red"));
    EXPECT_FALSE(DeathOf(red).Leaving()) << "no castle";
    Destroyed(castle);
    EXPECT_TRUE(DeathOf(red).Leaving());
    EXPECT_FALSE(DeathOf(blue).Leaving());
}

TEST_F(UnitsObserverDeathTest, ARemovedKingdomLosesItsList) {
    SpawnOf("hero", "blue");
    // Checked first, because a list that had not existed would make the null after the removal
    // meaningless.
    ASSERT_NE(UnitsObserver::Get()->Units(K("blue")), nullptr);
    Kingdoms().RemoveKingdom(K("blue"));
    EXPECT_EQ(UnitsObserver::Get()->Units(K("blue")), nullptr);
}

}  // namespace
