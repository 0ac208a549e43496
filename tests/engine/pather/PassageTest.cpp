// Blocked positions and passage costs on the walk level: the tavern's building area is an obstacle
// that names the tavern, water and the wall are terrain, and a deleted tavern leaves the way free.
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Entity.h"
#include "engine/entity/World.h"
#include "engine/entity/Zones.h"
#include "engine/pather/Pather.h"
#include "engine/pather/Queries.h"
#include "engine/scene/Land.h"
#include "engine/scene/SceneEvents.h"
#include "PatherFixture.h"

namespace {

using PatherTest::PatherFixture;
using xPather::eBlockage;

// PassageCost answers in two ways at once: the return value reaches IMPASSABLE when the move is
// stopped, and the blockage tells what stopped it. An entity is named only for an obstacle;
// terrain leaves it null, and leaving the map counts as terrain too.
TEST_F(PatherFixture, PassageCostsNameWhatStopsTheMove) {
    ASSERT_TRUE(Load(PatherTest::WALK)) << m_error;
    xEntity::eEntity* tavern = xEntity::Find(eEntityObjectId(1));
    ASSERT_NE(tavern, nullptr);
    struct eCase {
        const char* what;
        Vec3 from, to;
        int kind;
        xEntity::eEntity* entity;
    };
    const eCase cases[] = {
        {"through the tavern", {40, 48, 0}, {58, 48, 0}, eBlockage::OBSTACLE, tavern},
        {"through the pool", {2, 52, 0}, {24, 52, 0}, eBlockage::TERRAIN, nullptr},
        {"through the wall", {20, 32, 0}, {44, 32, 0}, eBlockage::TERRAIN, nullptr},
        {"off the map", {60, 5, 0}, {70, 5, 0}, eBlockage::TERRAIN, nullptr},
        {"open ground", {20, 5, 0}, {44, 5, 0}, eBlockage::NONE, nullptr},
    };
    for (const eCase& c : cases) {
        // A fresh blockage for each row keeps the result of an earlier, blocked move out of the
        // open-ground row.
        eBlockage blockage;
        const float cost = xPather::PassageCost(Walker(), 0, c.from, c.to, &blockage);
        EXPECT_EQ(cost >= xPather::IMPASSABLE, c.kind != eBlockage::NONE) << c.what;
        EXPECT_EQ(blockage.kind, c.kind) << c.what;
        EXPECT_EQ(blockage.entity, c.entity) << c.what;
    }
    // The blockage argument may be null when only the cost matters. On open ground the cost here
    // is the plain distance, 44 - 20 = 24.
    EXPECT_FLOAT_EQ(xPather::PassageCost(Walker(), 0, {20, 5, 0}, {44, 5, 0}, nullptr), 24.0f);
}

TEST_F(PatherFixture, ADeletedTavernLeavesItsFootprintFree) {
    ASSERT_TRUE(Load(PatherTest::WALK)) << m_error;
    const xPather::eHandle keep(xPather::eProfiles::KEEP);
    ASSERT_TRUE(keep.IsValid());
    EXPECT_TRUE(xPather::IsPositionBlocked(keep, {48, 48, 0})) << "the tavern's footprint";
    EXPECT_TRUE(xPather::IsPositionBlocked(keep, {52.8f, 51.8f, 0})) << "inside the area, by its corner";
    EXPECT_FALSE(xPather::IsPositionBlocked(keep, {48, 40, 0}));
    // Deleting the entity frees its cells by the very next query, with no UpdatePnet call in
    // between.
    xEntity::Delete(xEntity::Find(eEntityObjectId(1)));
    EXPECT_FALSE(xPather::IsPositionBlocked(keep, {48, 48, 0}));
    eBlockage blockage;
    // The same move that the tavern stops in the test above now costs its length, 58 - 40 = 18.
    EXPECT_FLOAT_EQ(xPather::PassageCost(Walker(), 0, {40, 48, 0}, {58, 48, 0}, &blockage), 18.0f);
    EXPECT_EQ(blockage.kind, eBlockage::NONE);
}

TEST_F(PatherFixture, ObstaclesFollowUpdatePnet) {
    ASSERT_TRUE(Load(PatherTest::WALK)) << m_error;
    xEntity::eEntity* tavern = xEntity::Find(eEntityObjectId(1));
    const xPather::eHandle keep(xPather::eProfiles::KEEP);
    // Moved: the network keeps the old footprint until the obstacles are written again.
    const Vec3 to(16, 16, 0);
    tavern->SetPlacement(&to, nullptr);
    EXPECT_TRUE(xPather::IsPositionBlocked(keep, {48, 48, 0}));
    // UpdatePnet replaces the footprint instead of adding one: the cells at (48, 48) are released
    // and those at (16, 16) taken in the same call. Code that moves an entity has to call it, or
    // queries keep answering for the old place.
    xEntity::Zones(tavern)->UpdatePnet();
    EXPECT_FALSE(xPather::IsPositionBlocked(keep, {48, 48, 0}));
    EXPECT_TRUE(xPather::IsPositionBlocked(keep, {16, 16, 0}));
    // Switched off and written: no obstacle.
    xEntity::Zones(tavern)->EnableObstacles(false);
    xEntity::Zones(tavern)->UpdatePnet();
    // The tavern still stands at (16, 16); only its obstacle has left the grid.
    EXPECT_FALSE(xPather::IsPositionBlocked(keep, {16, 16, 0}));
}

TEST_F(PatherFixture, TheGroundIsReadAgainWhenItChanges) {
    ASSERT_TRUE(Load(PatherTest::WALK)) << m_error;
    const xPather::eHandle point(xPather::eProfiles::KEEP);
    EXPECT_FALSE(xPather::IsPositionBlocked(point, {40, 20, 0}));
    xScene::xLand::eLand::Get()->SetHeight(-1.0f);  // everything below the water level now
    EXPECT_FALSE(xPather::IsPositionBlocked(point, {40, 20, 0})) << "not before the network hears of it";
    // The event carries the changed rectangle, x 38 to 42 and y 18 to 22, and only the ground
    // there is read again. (40, 20) lies inside and becomes blocked, while (20, 5) keeps its old
    // state although its height has dropped as well.
    eEvent(xScene::EV_GROUND_CHANGED, new xScene::eGroundChangedEventData(nullptr, {{38, 18, 0}, {42, 22, 0}})).Send();
    EXPECT_TRUE(xPather::IsPositionBlocked(point, {40, 20, 0}));
    EXPECT_FALSE(xPather::IsPositionBlocked(point, {20, 5, 0})) << "outside the rectangle";
    // This call takes no rectangle and reaches the ground the event left out, so (20, 5) is now
    // seen as under water.
    xPather::xNetwork::OnLandscapeChanged();
    EXPECT_TRUE(xPather::IsPositionBlocked(point, {20, 5, 0}));
}

}  // namespace
