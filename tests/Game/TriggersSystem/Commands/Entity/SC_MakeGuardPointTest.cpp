// "Guard point" on the sample level: a guard point made where there is none, the two radii set as
// given (even the wrong way round) while the guards and angles stay, and the zone and name limits.
#include "Game/TriggersSystem/Commands/Entity/SC_MakeGuardPoint.h"

#include <gtest/gtest.h>

#include "EntityCommandsFixture.h"
#include "Game/EntityExtenders/GuardPoint.h"

namespace {

// Runs the guard point command by tag and by name, then reads the entity's guard point back; null
// means that none was made. Values planted before a run show what the command must leave alone.
// The runs in a test build on each other, as a guard point made by one is still there for the
// next.
class MakeGuardPointTest : public EntityCommandsTest::EntityCommandsFixture {
protected:
    static Game::GuardPoint* PointOf(const xEntity::eEntity* entity) { return Game::GuardPoint::FromEntity(entity); }
};

TEST_F(MakeGuardPointTest, OnlyTheRadiiChangeAndAMissingGuardPointIsMade) {
    Game::GuardPoint* tavern = PointOf(Entity(1));
    ASSERT_NE(tavern, nullptr) << "the tavern's definition has one";
    tavern->AddGuard(Entity(2));
    tavern->startangle = 30.0f;
    ASSERT_EQ(PointOf(Entity(3)), nullptr);
    Run(R"({sc_guard_point_tag "town_square" "" 1.0 2.0})");
    Run(R"({sc_guard_point_tag "building" "tavern_yard" 9.0 3.0})");
    EXPECT_EQ(tavern->zoneradius, 9.0f);
    EXPECT_EQ(tavern->guardradius, 3.0f) << "set as given, not checked";
    EXPECT_TRUE(tavern->HasGuard(Entity(2)->Id()));
    EXPECT_EQ(tavern->startangle, 30.0f);
    EXPECT_EQ(tavern->deltaangle, 144.0f);

    Run(R"({sc_guard_point_tag "hero" "market" 4.0 8.0})");
    EXPECT_EQ(PointOf(Entity(3)), nullptr) << "outside the market";
    // An unknown zone sets no limit, unlike the market before it: entity 3, left out there, now
    // gets its guard point. The whole numbers 4 and 8 are read as radii too.
    Run(R"({sc_guard_point_tag "hero" "nowhere" 4 8})");
    for (unsigned id : {2u, 3u}) {
        const Game::GuardPoint* made = PointOf(Entity(id));
        ASSERT_NE(made, nullptr) << id;
        EXPECT_EQ(made->zoneradius, 4.0f);
        EXPECT_EQ(made->guardradius, 8.0f);
        EXPECT_TRUE(made->Guards().empty());
    }
}

TEST_F(MakeGuardPointTest, TheNameVariantTakesTheNamedEntityInItsZone) {
    Run(R"({sc_guard_point_name "post" "" 2.0 7.0})");
    Name(Entity(5), "post");
    // The name matches now, so what stops this run is the zone alone; the same call with an empty
    // zone then succeeds.
    Run(R"({sc_guard_point_name "post" "tavern_yard" 2.0 7.0})");
    EXPECT_EQ(PointOf(Entity(5)), nullptr) << "the chest stands outside the yard";
    Run(R"({sc_guard_point_name "post" "" 2.0 7.0})");
    ASSERT_NE(PointOf(Entity(5)), nullptr);
    EXPECT_EQ(PointOf(Entity(5))->guardradius, 7.0f);
}

}  // namespace
