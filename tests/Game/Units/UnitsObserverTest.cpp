// The units observer as far as the world model uses it: units join their kingdom's list when they
// appear, move with a change of side, and empty entries are dropped when a unit is gone.
#include "Game/Units/UnitsObserver.h"

#include <gtest/gtest.h>

#include <vector>

#include "Game/EntityExtenders/UnitFixture.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Units/UnitEventData.h"
#include "engine/core/Event.h"
#include "engine/entity/Delete.h"

namespace {

using Game::KingdomDescriptor;
using Game::UnitsObserver;

// Drives the observer with unit events sent by hand and with changes of fatherland, then compares
// the lists it keeps per kingdom. The fixture adds two kingdoms and two entity types, one a unit
// and one a building, which both carry a nationality. A test spawns an entity, gives it a side
// through Of, announces it through Tell where needed and reads the result through Units.
class UnitsObserverTest : public WorldModelTest::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        AddKingdoms({"red", "blue"});
        Define("soldier", R"({extenders {"unit"} {"entitynationality"}})");
        Define("hall", R"({extenders {"building"} {"entitynationality"}})");
    }
    static KingdomDescriptor K(const char* name) { return KingdomDescriptor(eTag(name)); }
    // A missing list and an empty one both come back as an empty vector, so tests that need a null
    // list ask the observer directly.
    static std::vector<xEntity::eEntity*> Units(const char* kingdom) {
        const Utility::EntitySmartVector* list = UnitsObserver::Get()->Units(K(kingdom));
        return list ? std::vector<xEntity::eEntity*>(list->begin(), list->end()) : std::vector<xEntity::eEntity*>{};
    }
    // Returns the entity so that spawning and choosing a side fit in one expression. The
    // nationality is used unchecked, so the type must define that extender.
    static xEntity::eEntity* Of(xEntity::eEntity* entity, const char* kingdom) {
        Game::EntityNationality::Find(entity)->SetFatherland(K(kingdom));
        return entity;
    }
    static void Tell(int id, xEntity::eEntity* unit, bool flag = false) { eEvent(id, new Game::UnitEventData(unit, flag)).Send(); }
};

TEST_F(UnitsObserverTest, AUnitJoinsItsKingdomOnceAndMovesWithItsSide) {
    xEntity::eEntity* a = Spawn("soldier");
    // Without a fatherland the event does not even create a list.
    Tell(Game::Unit::EV_UNIT_APPEARED, a);
    EXPECT_EQ(UnitsObserver::Get()->Units(K("red")), nullptr) << "no fatherland: not listed";
    Of(a, "red");  // joins through the change of side
    // A second announcement must not list the unit twice.
    Tell(Game::Unit::EV_UNIT_APPEARED, a);
    xEntity::eEntity* b = Of(Spawn("soldier"), "red");
    Tell(Game::Unit::EV_UNIT_APPEARED, b);
    EXPECT_EQ(Units("red"), (std::vector<xEntity::eEntity*>{a, b}));
    Of(a, "blue");
    EXPECT_EQ(Units("red"), (std::vector<xEntity::eEntity*>{b}));
    EXPECT_EQ(Units("blue"), (std::vector<xEntity::eEntity*>{a}));
    Of(Spawn("hall"), "blue");
    EXPECT_EQ(Units("blue").size(), 1u) << "a building changing sides is no unit";
}

TEST_F(UnitsObserverTest, ADeletedUnitLeavesAnEmptyEntryUntilAUnitOfItsKingdomIsGone) {
    xEntity::eEntity* a = Of(Spawn("soldier"), "red");
    xEntity::eEntity* b = Of(Spawn("soldier"), "red");
    xEntity::eEntity* c = Of(Spawn("soldier"), "blue");
    xEntity::Delete(a, 0);
    // The deleted unit's slot turns null in place, so readers of a list must expect null entries.
    EXPECT_EQ(Units("red"), (std::vector<xEntity::eEntity*>{nullptr, b}));
    Tell(Game::Unit::EV_UNIT_GONE, c, true);
    EXPECT_EQ(Units("red").size(), 2u) << "another kingdom's unit";
    // The event sweeps out null entries but not its own unit: {null, b} becomes {b}.
    Tell(Game::Unit::EV_UNIT_GONE, b, true);
    EXPECT_EQ(Units("red"), (std::vector<xEntity::eEntity*>{b}));
}

TEST_F(UnitsObserverTest, ANewSceneStartsEmpty) {
    Of(Spawn("soldier"), "red");
    OpenScene();
    EXPECT_EQ(UnitsObserver::Get()->Units(K("red")), nullptr);
}

}  // namespace
