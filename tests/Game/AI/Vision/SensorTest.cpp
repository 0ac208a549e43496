// The vision sensor: what each visor lets a unit see, within the view radius, and the sensor's
// saved form and editor commands.
#include "Game/AI/Vision/Sensor.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Game/AI/AIFixture.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "engine/core/DebugCapture.h"
#include "engine/entity/Delete.h"
#include "engine/io/Sdl/Format.h"
#include "support/MessageOf.h"

namespace AITest {
namespace {

using Game::AI::Vision::Sensor;

class SensorTest : public AIFixture {
protected:
    void SetUp() override {
        extraExtenders = R"({"unit"} {"zqsensor" {viewradius 10.0} {visors {"EnemyVisor"} {"AllyVisor"} {"NeutralVisor"} {"FellowVisor"} {"NoVisor"}}})";
        AIFixture::SetUp();
        Diplomacy().SetRelation(Game::KingdomDescriptor(eTag("red")), Game::KingdomDescriptor(eTag("grey")), 2);
        Define("lookout", R"({extenders {"entitynationality"} {"ideath.testdeath"} {"unit"} {"zqsensor" {viewradius 10.0} {visors {"EnemyVisor"}}}})");
        Define("tower", R"({extenders {"entitynationality"} {"building"}})");
    }
    static xEntity::eEntity* Place(const char* id, const char* kingdom, float x) {
        xEntity::eEntity* entity = Spawn(id);
        const Vec3 at(x, 0.0f, 0.0f);
        entity->SetPlacement(&at, nullptr);
        Game::EntityNationality::Find(entity)->SetFatherland(Game::KingdomDescriptor(eTag(kingdom)));
        return entity;
    }
    static std::vector<xEntity::eEntity*> Seen(xEntity::eEntity* unit, int list) {
        Sensor& sensor = *Sensor::Find(unit);
        sensor.UpdateVisors();
        const auto& seen = sensor.GetList(list);
        return std::vector<xEntity::eEntity*>(seen.begin(), seen.end());
    }
};

TEST_F(SensorTest, AnEnemyExactlyAtTheViewRadiusIsNotSeen) {
    xEntity::eEntity* lookout = Place("lookout", "red", 0.0f);
    xEntity::eEntity* inside = Place("knight", "blue", 9.99f);
    Place("knight", "blue", 10.0f);
    xEntity::eEntity* friendUnit = Place("knight", "grey", 1.0f);
    (void)friendUnit;
    EXPECT_EQ(Seen(lookout, Sensor::ENEMIES), std::vector<xEntity::eEntity*>{inside});
    for (int list : {Sensor::ALLIES, Sensor::NEUTRALS, Sensor::FELLOWS}) EXPECT_TRUE(Seen(lookout, list).empty()) << list;
}

TEST_F(SensorTest, EachVisorFillsItsListUnitsFirstThenBuildings) {
    xEntity::eEntity* scout = Place("knight", "red", 0.0f);
    xEntity::eEntity* allyTower = Place("tower", "grey", 2.0f);
    xEntity::eEntity* allyUnit = Place("knight", "grey", 3.0f);
    xEntity::eEntity* ownTower = Place("tower", "red", 1.0f);
    xEntity::eEntity* fellow = Place("knight", "red", 4.0f);
    (void)ownTower;
    EXPECT_EQ(Seen(scout, Sensor::ALLIES), (std::vector<xEntity::eEntity*>{allyUnit, allyTower}));
    EXPECT_EQ(Seen(scout, Sensor::FELLOWS), (std::vector<xEntity::eEntity*>{scout, fellow})) << "the unit sees itself";
    EXPECT_TRUE(Seen(scout, Sensor::ENEMIES).empty());
    EXPECT_TRUE(Seen(scout, Sensor::NEUTRALS).empty()) << "its own kingdom's buildings are in no list";
}

TEST_F(SensorTest, ARemovedEntityLeavesANullAndADeadOwnerSeesNothing) {
    xEntity::eEntity* scout = Place("knight", "red", 0.0f);
    xEntity::eEntity* enemy = Place("knight", "blue", 2.0f);
    Sensor& sensor = *Sensor::Find(scout);
    ASSERT_EQ(Seen(scout, Sensor::ENEMIES).size(), 1u);
    xEntity::Delete(enemy);
    ASSERT_EQ(sensor.GetList(Sensor::ENEMIES).size(), 1u);
    EXPECT_EQ(sensor.GetList(Sensor::ENEMIES)[0], nullptr);
    Place("knight", "blue", 2.0f);
    Game::FindExtender<TestDeath>(scout)->Die();
    for (int list = 0; list < Sensor::LIST_COUNT; ++list) EXPECT_TRUE(Seen(scout, list).empty()) << list;
}

TEST_F(SensorTest, TheDefinitionsUnknownVisorIsSkippedAndTheOthersKeepTheirOrder) {
    xDebug::eCapture reports;
    xEntity::eEntity* scout = Place("knight", "red", 0.0f);
    std::vector<std::string> names;
    for (const auto& visor : Sensor::Find(scout)->Visors()) names.push_back(visor->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"EnemyVisor", "AllyVisor", "NeutralVisor", "FellowVisor"}));
}

TEST_F(SensorTest, VisorsAreMadeOnceByNameAndDestroyedInPlace) {
    Sensor sensor;
    sensor.CreateVisor("FellowVisor");
    Game::AI::Vision::Visor* first = sensor.CreateVisor("EnemyVisor");
    EXPECT_EQ(sensor.CreateVisor("EnemyVisor"), first);
    EXPECT_THROW(sensor.CreateVisor("GhostVisor"), Game::VisorFactory::EClassNotFound);
    sensor.CreateVisor("AllyVisor");
    sensor.DestroyVisor("EnemyVisor");
    sensor.DestroyVisor("EnemyVisor");
    ASSERT_EQ(sensor.Visors().size(), 2u);
    EXPECT_EQ(sensor.Visors()[1]->Name(), "AllyVisor");
}

TEST_F(SensorTest, TheSavedFormHoldsOnlyWhatDiffersFromTheDefinition) {
    xEntity::eEntity* scout = Place("knight", "red", 0.0f);
    Sensor& sensor = *Sensor::Find(scout);
    const Sensor* prototype = PrototypeOf<Sensor>("knight");
    // The knight looked at its spawn, before it had its kingdom, and saw nothing: that look is
    // all it adds.
    EXPECT_EQ(StoreOf(sensor, prototype), "{seen\n}\n");
    sensor.SetViewRadius(25.0f);
    std::string text;
    EXPECT_TRUE(RoundTrip(sensor, prototype, &text));
    EXPECT_EQ(text, "{viewradius 25.0}\n{seen\n}\n");
}

// A unit chooses by what its last look saw until the next one: a game saved between two looks and
// loaded goes on with the same lists, and the spawn that ends the load does not look again (it would
// see only the entities spawned before it).
TEST_F(SensorTest, ASavedGameKeepsWhatTheLastLookSawUntilTheNextLook) {
    xEntity::eEntity* scout = Place("knight", "red", 0.0f);
    xEntity::eEntity* enemy = Place("knight", "blue", 2.0f);
    const Sensor* prototype = PrototypeOf<Sensor>("knight");
    Sensor::Find(scout)->UpdateVisors();
    std::string text;
    ASSERT_TRUE(RoundTrip(*Sensor::Find(scout), prototype, &text));
    const Vec3 away(50.0f, 0.0f, 0.0f);
    enemy->SetPlacement(&away, nullptr);

    xEntity::eEntity* resumed = Place("knight", "red", 0.0f);
    Sensor& sensor = *Sensor::Find(resumed);
    LoadInto(sensor, text);
    xEntity::NC_Spawn::Send(resumed);
    const auto& enemies = sensor.GetList(Sensor::ENEMIES);
    EXPECT_EQ(std::vector<xEntity::eEntity*>(enemies.begin(), enemies.end()), std::vector<xEntity::eEntity*>{enemy});
    EXPECT_EQ(Seen(resumed, Sensor::ENEMIES), std::vector<xEntity::eEntity*>{}) << "the next look sees anew";
}

// A look that saw nothing is a look all the same: a unit that looked before it had its kingdom (a
// crowd raises each unit, then sets its side) goes on seeing nothing until its next update, loaded
// or not. Its save holds an empty block, which keeps the loaded lists empty at the spawn that ends
// the load; a save without the block (one made before the unit ever looked, or an older one) has
// the unit look there.
TEST_F(SensorTest, ALookThatSawNothingIsSavedAndKeptUntilTheNextLook) {
    xEntity::eEntity* lookout = Place("lookout", "red", 0.0f);
    xEntity::eEntity* enemy = Place("knight", "blue", 50.0f);
    const Sensor* prototype = PrototypeOf<Sensor>("lookout");
    Sensor::Find(lookout)->UpdateVisors();
    std::string text;
    ASSERT_TRUE(RoundTrip(*Sensor::Find(lookout), prototype, &text));
    EXPECT_EQ(text, "{seen\n}\n");
    const Vec3 near(2.0f, 0.0f, 0.0f);
    enemy->SetPlacement(&near, nullptr);

    const struct {
        const char* name;
        std::string saved;
        std::vector<xEntity::eEntity*> atTheSpawn;
    } cases[] = {
        {"the look saved", text, {}},
        {"no look saved", "", {enemy}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        xEntity::eEntity* resumed = Place("lookout", "red", 0.0f);
        Sensor& sensor = *Sensor::Find(resumed);
        LoadInto(sensor, c.saved);
        xEntity::NC_Spawn::Send(resumed);
        const auto& enemies = sensor.GetList(Sensor::ENEMIES);
        EXPECT_EQ(std::vector<xEntity::eEntity*>(enemies.begin(), enemies.end()), c.atTheSpawn);
        EXPECT_EQ(Seen(resumed, Sensor::ENEMIES), std::vector<xEntity::eEntity*>{enemy}) << "the next look sees anew";
    }
}

// One look fills every list, each entity into the list of its relation and the unit itself among
// its fellows: a saved block that says otherwise is none the game wrote, and is refused naming the
// file, the line and the block. An entity twice in one list is no fault (kingdoms that share a name
// tag give it so).
TEST_F(SensorTest, ASavedLookThatNoLookCouldHaveSeenIsRefused) {
    xEntity::eEntity* scout = Place("knight", "red", 0.0f);
    xEntity::eEntity* enemy = Place("knight", "blue", 2.0f);
    xEntity::eEntity* fellow = Place("knight", "red", 3.0f);
    const auto id = [](const xEntity::eEntity* entity) {
        char text[8];
        std::snprintf(text, sizeof text, "0x%04x", static_cast<unsigned>(entity->Id().Value()));
        return std::string(text);
    };
    const std::string self = id(scout), foe = id(enemy), friendly = id(fellow);
    const struct {
        const char* name;
        std::string seen;
        const char* refusal;  // empty: loads
    } cases[] = {
        {"as a look sees", "{enemies " + foe + "} {fellows " + self + " " + friendly + "}", ""},
        {"twice in one list", "{enemies " + foe + " " + foe + "} {fellows " + self + "}", ""},
        {"the unit among its enemies", "{enemies " + foe + " " + self + "} {fellows " + friendly + "}", "the unit itself among its enemies"},
        {"the unit among its allies", "{allies " + self + "}", "the unit itself among its allies"},
        {"an enemy among the allies too", "{enemies " + foe + "} {allies " + foe + "}", "an entity among the enemies and the allies at once"},
        {"a fellow among the neutrals too", "{fellows " + friendly + "} {neutrals " + friendly + "}", "an entity among the fellows and the neutrals at once"},
    };
    Sensor& sensor = *Sensor::Find(scout);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string what = TestSupport::MessageOf<xIo::xSdl::EFormat>([&] { LoadInto(sensor, "{seen " + c.seen + "}"); });
        if (*c.refusal == '\0') EXPECT_EQ(what, "<nothing thrown>");
        else EXPECT_TRUE(TestSupport::Holds(what, {c.refusal, "/saves/test.sav", "seen"}));
    }
}

}  // namespace
}  // namespace AITest
