// The area search: a large building centred outside the circle found through its volume, the
// units of the kingdoms and the sewers, nothing under another scene control; and the class filter
// of spell targets.
#include "Game/EntitySelect/EntitiesInArea.h"

#include <gtest/gtest.h>

#include <vector>

#include "Game/Buildings/BuildingEventData.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntitySelect/GameEntitySelectionControl.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Units/Unit.h"
#include "Game/Units/UnitEventData.h"
#include "SelectFixture.h"
#include "engine/core/Event.h"
#include "engine/ui/SceneControl.h"

namespace {

// Tests the search for entities in a circle and the class filter applied to spell targets. Hall
// and Soldier spawn an entity of the red kingdom and then send the event that announces it, after
// which Found runs the search into a fresh list. The set-up makes the game's selection control
// current, since the search yields nothing under another one.
class EntitiesInAreaTest : public SelectTest::SelectFixture {
protected:
    void SetUp() override {
        SelectFixture::SetUp();
        Define("hall", R"({radius 6.0} {volumes {volume "body" {box 6.0 1.0 1.0} {at 0.0 0.0 1.0}}}
                           {extenders {"building"} {"entitynationality"} {"entityclasses" "building"}})");
        Define("soldier", R"({radius 0.5} {extenders {"unit"} {"entitynationality"} {"entityclasses" "unit" "hero"}})");
        xSceneControl::Current(Game::GameEntitySelectionControl::NAME);
    }
    // The definition must include "entitynationality": the result of Find is used without a check,
    // so an entity without that extender cannot be spawned through here.
    xEntity::eEntity* At(const char* id, const Vec3& at) {
        xEntity::eEntity* e = xEntity::eSpawn(xEntity::xRaw::eId(id)).World(&xScene::eScene::the->World()).Position(at).Entity();
        Game::EntityNationality::Find(e)->SetFatherland(K("red"));
        return e;
    }
    xEntity::eEntity* Hall(const Vec3& at) {
        xEntity::eEntity* hall = At("hall", at);
        // Sent after At has set the fatherland, so that listeners receive a building that already
        // belongs to its kingdom.
        eEvent(Game::BuildingObserver::EV_BUILDING_SET_UP, new Game::BuildingEventData(Game::FindExtender<Game::Building>(hall))).Send();
        return hall;
    }
    xEntity::eEntity* Soldier(const Vec3& at) {
        xEntity::eEntity* unit = At("soldier", at);
        eEvent(Game::Unit::EV_UNIT_APPEARED, new Game::UnitEventData(unit)).Send();
        return unit;
    }
    static std::vector<xEntity::eEntity*> Found(const Vec3& centre, float radius) {
        std::vector<xEntity::eEntity*> found;
        Game::CollectEntitiesInArea(centre, radius, found);
        return found;
    }
};

TEST_F(EntitiesInAreaTest, ALargeBuildingCentredOutsideIsFoundThroughItsVolumeAndUnitsFollow) {
    xEntity::eEntity* hall = Hall({20, 0, 0});
    xEntity::eEntity* near = Soldier({12, 0, 0});
    Soldier({30, 30, 0});
    // The hall's centre is 7 from the circle's centre, well beyond the radius of 2. Its volume
    // extends 6 to each side, from x = 14 to 26, and so meets the circle, which reaches x = 15.
    // The order matters too: buildings come before units.
    EXPECT_EQ(Found({13, 0, 0}, 2.0f), (std::vector<xEntity::eEntity*>{hall, near}));
    EXPECT_EQ(Found({13, 0, 0}, 0.0f), (std::vector<xEntity::eEntity*>{})) << "radius 0: only an entity covering the centre";
    EXPECT_EQ(Found({12, 0, 0}, 0.0f), (std::vector<xEntity::eEntity*>{near})) << "its position is the centre";

    // The list already holds the soldier, so the search adds it a second time, after the hall. A
    // caller that reuses a list has to clear it.
    std::vector<xEntity::eEntity*> kept{near};
    Game::CollectEntitiesInArea({13, 0, 0}, 2.0f, kept);
    EXPECT_EQ(kept, (std::vector<xEntity::eEntity*>{near, hall, near})) << "appended, not cleared, not made unique";

    // The same search found two entities above, so the empty result comes from the change of
    // control alone.
    xSceneControl::Current("zq_level_editor_control_none");
    xSceneControl::DestroyControls();
    EXPECT_TRUE(Found({13, 0, 0}, 2.0f).empty()) << "not while a game is played";
}

TEST_F(EntitiesInAreaTest, TheClassFilterPassesEmptyListsNullsAndEntitiesWithoutClasses) {
    xEntity::eEntity* unit = Soldier({0, 0, 0});
    Game::EntityClassFilter none;
    Game::EntityClassFilter heroes;
    // The soldier has the classes "unit" and "hero". It lacks "building", but one matching class
    // is enough to pass.
    heroes.Add(eTag("building"));
    heroes.Add(eTag("hero"));
    Game::EntityClassFilter monsters;
    monsters.Add(eTag("monster"));
    // No "entityclasses" extender here, so there are no classes to compare and even a non-empty
    // filter lets the stone through. It has no nationality either, hence the direct spawn instead
    // of At.
    Define("stone", "{radius 1.0}");
    xEntity::eEntity* stone = xEntity::eSpawn(xEntity::xRaw::eId("stone")).World(&xScene::eScene::the->World()).Entity();
    EXPECT_TRUE(Game::HasAnyEntityClass(none, unit));
    EXPECT_TRUE(Game::HasAnyEntityClass(monsters, nullptr));
    EXPECT_TRUE(Game::HasAnyEntityClass(monsters, stone));
    EXPECT_TRUE(Game::HasAnyEntityClass(heroes, unit));
    // Rejection takes all three: a non-empty filter, an entity that has classes, and no class in
    // common.
    EXPECT_FALSE(Game::HasAnyEntityClass(monsters, unit));
}

}  // namespace
