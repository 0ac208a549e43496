// The building observer as far as the world model uses it: buildings listed once in the order
// they were set up, leaving the list when removed.
#include "Game/Buildings/BuildingObserver.h"

#include <gtest/gtest.h>

#include <vector>

#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingEventData.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/UnitFixture.h"
#include "engine/core/Event.h"
#include "engine/entity/Delete.h"

namespace {

using Game::BuildingObserver;

class BuildingObserverTest : public WorldModelTest::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        Define("hall", R"({extenders {"building"}})");
    }
    static void Tell(int id, xEntity::eEntity* building) {
        eEvent(id, new Game::BuildingEventData(Game::FindExtender<Game::Building>(building))).Send();
    }
    static std::vector<xEntity::eEntity*> Listed() {
        const Utility::EntitySmartVector& list = BuildingObserver::Get()->GetBuildings();
        return {list.begin(), list.end()};
    }
};

TEST_F(BuildingObserverTest, BuildingsAreListedOnceAndLeaveWhenRemoved) {
    xEntity::eEntity* a = Spawn("hall");
    xEntity::eEntity* b = Spawn("hall");
    xEntity::eEntity* c = Spawn("hall");
    for (xEntity::eEntity* e : {a, b, a, c}) Tell(BuildingObserver::EV_BUILDING_SET_UP, e);
    // (each building announced itself on spawn too)
    EXPECT_EQ(Listed(), (std::vector<xEntity::eEntity*>{a, b, c}));
    Tell(BuildingObserver::EV_BUILDING_REMOVED, b);
    EXPECT_EQ(Listed(), (std::vector<xEntity::eEntity*>{a, c}));
    xEntity::Delete(a, 0);
    EXPECT_EQ(Listed(), (std::vector<xEntity::eEntity*>{c})) << "a deleted building announces its removal";
    eEvent(BuildingObserver::EV_BUILDING_SET_UP, new Game::BuildingEventData(nullptr)).Send();
    EXPECT_EQ(Listed().size(), 1u);
}

}  // namespace
