// The role-playing module's unit type record: found in the unit parameter table by the entity's
// name when the definition loads, and shared by every unit made from it.
#include "Game/RPG/RPGModule.h"

#include <gtest/gtest.h>

#include "Game/EntityExtenders/WorldModelFixture.h"
#include "Game/RPG/RegisterRPG.h"
#include "Game/Units/RPGParamsDB.h"
#include "Game/Units/TableText.h"
#include "txml/Node.h"

namespace {

class RPGModuleTest : public WorldModelTest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Game::RegisterRPG();
        table.LoadFromRoot(UnitsTest::Document(R"(<P><G><Unit type="knight" strength="12"/></G></P>)")->GetRoot());
        Game::RPGParamsDB::SetInstance(&table);
    }
    void TearDown() override {
        Game::RPGParamsDB::SetInstance(nullptr);
        WorldFixture::TearDown();
    }
    Game::RPGParamsDB table;
};

TEST_F(RPGModuleTest, AUnitKeepsTheRecordOfItsType) {
    Define("knight", R"({extenders {"rpgmodule"}})");
    Define("squire", R"({extenders {"rpgmodule"}})");
    const Game::RPGModule* knight = Game::RPGModule::Find(Spawn("knight"));
    ASSERT_NE(knight, nullptr);
    ASSERT_NE(knight->GetUnitTypeRecord(), nullptr);
    EXPECT_EQ(knight->GetUnitTypeRecord()->strength, 12.0f);
    EXPECT_EQ(Game::RPGModule::Find(Spawn("knight"))->GetUnitTypeRecord(), knight->GetUnitTypeRecord());
    EXPECT_EQ(Game::RPGModule::Find(Spawn("squire"))->GetUnitTypeRecord(), nullptr) << "a type without a record";
}

}  // namespace
