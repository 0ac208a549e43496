// The city executor: requests to the place finder each period while below the max count, buildings
// at full health of the chosen kingdom at the places found, nothing for a kingdom choice that finds
// none.
#include "Game/Spawn/Executors/CitySpawnProgramExecutor.h"

#include <gtest/gtest.h>

#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/Spawn/Programs/SpawnProgramCollectionBase.h"
#include "Game/Spawn/SpawnFixture.h"
#include "Game/Spawn/Types/SpawnerTypeCityBuilding.h"
#include "Game/Nationality/EntityKingdom.h"
#include "engine/core/QuantClock.h"

namespace SpawnTest {
namespace {

class CityExecutorTest : public SpawnFixture {
protected:
    void SetUp() override {
        SpawnFixture::SetUp();
        program = collection.Add("suburbs");
        program->SetSpawnTypeIndex(Game::SpawnProgram::TYPE_BUILDINGS);
        Type().SetRawId(xEntity::xRaw::eId("site"));
        program->SetCountText("2 2");
        program->SetSpawnTime(1.0f);
        program->SetMaxCount(3);
        castle = Place("castle", "red", {30.0f, 30.0f, GROUND});
        eQuantImpl::delta = 0.5f;
    }
    Game::SpawnerTypeCityBuilding& Type() {
        return *static_cast<Game::SpawnerTypeCityBuilding*>(program->GetSpawnType(Game::SpawnProgram::TYPE_BUILDINGS));
    }

    Game::SpawnProgramCollectionBase collection;
    Game::SpawnProgram* program = nullptr;
    xEntity::eEntity* castle = nullptr;
};

TEST_F(CityExecutorTest, PlacesFoundRaiseFullHealthBuildingsUpToTheMaxCount) {
    std::unique_ptr<Game::SpawnProgramExecutor> executor = program->CreateExecutor(castle, eTag("suburbs"), &collection);
    auto& city = static_cast<Game::CitySpawnProgramExecutor&>(*executor);
    EXPECT_STREQ(city.GetClassName(), "CitySpawnProgramExecutor");
    for (int i = 0; i < 3; ++i) city.OnPlaceFound(xEntity::xRaw::eId("site"), {10.0f + 6.0f * i, 10.0f, GROUND});
    ASSERT_EQ(city.GetAliveCount(), 3);
    for (xEntity::eEntity* building : city.Spawned()) {
        EXPECT_EQ(Game::GetEntityKingdom(building).GetName(), eTag("red"));
        const Game::Health* health = Game::FindExtender<Game::Health>(building);
        ASSERT_NE(health, nullptr);
        EXPECT_FLOAT_EQ(health->GetValue(), health->GetMax());
    }
    city.OnPlaceFound(xEntity::xRaw::eId("site"), {40.0f, 10.0f, GROUND});
    EXPECT_EQ(city.GetAliveCount(), 3) << "a place found after the max count spawns nothing";
}

TEST_F(CityExecutorTest, EnemyWithoutAHostileComputerKingdomSpawnsNothing) {
    Type().Nationality().SetRelation(1);
    std::unique_ptr<Game::SpawnProgramExecutor> executor = program->CreateExecutor(castle, eTag("suburbs"), &collection);
    auto& city = static_cast<Game::CitySpawnProgramExecutor&>(*executor);
    city.OnPlaceFound(xEntity::xRaw::eId("site"), {10.0f, 10.0f, GROUND});
    EXPECT_EQ(city.GetAliveCount(), 0);
}

TEST_F(CityExecutorTest, EachPeriodQueuesTheCountOfRequests) {
    std::unique_ptr<Game::SpawnProgramExecutor> executor = program->CreateExecutor(castle, eTag("suburbs"), &collection);
    executor->Update(castle);
    EXPECT_EQ(Finder().FirstQueue().size(), 0u);
    executor->Update(castle);
    EXPECT_EQ(Finder().FirstQueue().size(), 2u);
}

}  // namespace
}  // namespace SpawnTest
