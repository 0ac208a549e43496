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
#include "engine/core/Event.h"
#include "engine/core/QuantClock.h"
#include "tests/support/SdlRoundTrip.h"

namespace SpawnTest {
namespace {

// Runs a city program against a castle of "red" and answers the place finder's part by hand. SetUp
// fills one program in the collection, and each test makes an executor from it, then drives it
// either through Update, which counts the period and queues requests, or through OnPlaceFound,
// which turns a place into a building. Executors are locals of the tests, so they go before the
// collection that holds their program.
class CityExecutorTest : public SpawnFixture {
protected:
    void SetUp() override {
        SpawnFixture::SetUp();
        program = collection.Add("suburbs");
        program->SetSpawnTypeIndex(Game::SpawnProgram::TYPE_BUILDINGS);
        Type().SetRawId(xEntity::xRaw::eId("site"));
        // With both numbers equal, each period asks for exactly 2, so the queue's length can be
        // tested without allowing for chance.
        program->SetCountText("2 2");
        program->SetSpawnTime(1.0f);
        program->SetMaxCount(3);
        castle = Place("castle", "red", {30.0f, 30.0f, GROUND});
        // Half the spawn time of 1 s, so two updates make one period.
        eQuantImpl::delta = 0.5f;
    }
    // The cast is unchecked: it holds only while the TYPE_BUILDINGS slot contains a
    // SpawnerTypeCityBuilding.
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
    // The places are handed over directly, with no Update and no search, at x = 10, 16 and 22.
    // Three buildings reach the max count of 3.
    for (int i = 0; i < 3; ++i) city.OnPlaceFound(xEntity::xRaw::eId("site"), {10.0f + 6.0f * i, 10.0f, GROUND});
    ASSERT_EQ(city.GetAliveCount(), 3);
    // No relation was set on the type, so the buildings take the castle's own kingdom.
    for (xEntity::eEntity* building : city.Spawned()) {
        EXPECT_EQ(Game::GetEntityKingdom(building).GetName(), eTag("red"));
        const Game::Health* health = Game::FindExtender<Game::Health>(building);
        ASSERT_NE(health, nullptr);
        EXPECT_FLOAT_EQ(health->GetValue(), health->GetMax());
    }
    // A request can still be answered after the count is full, so the limit has to hold here as
    // well as when requests are queued.
    city.OnPlaceFound(xEntity::xRaw::eId("site"), {40.0f, 10.0f, GROUND});
    EXPECT_EQ(city.GetAliveCount(), 3) << "a place found after the max count spawns nothing";
}

TEST_F(CityExecutorTest, EnemyWithoutAHostileComputerKingdomSpawnsNothing) {
    // No kingdom in this scene answers the choice made by relation 1. Nothing is alive yet, so the
    // max count of 3 cannot be what stops the building below.
    Type().Nationality().SetRelation(1);
    std::unique_ptr<Game::SpawnProgramExecutor> executor = program->CreateExecutor(castle, eTag("suburbs"), &collection);
    auto& city = static_cast<Game::CitySpawnProgramExecutor&>(*executor);
    city.OnPlaceFound(xEntity::xRaw::eId("site"), {10.0f, 10.0f, GROUND});
    EXPECT_EQ(city.GetAliveCount(), 0);
}

TEST_F(CityExecutorTest, EachPeriodQueuesTheCountOfRequests) {
    std::unique_ptr<Game::SpawnProgramExecutor> executor = program->CreateExecutor(castle, eTag("suburbs"), &collection);
    // The timer goes to 0.5 of 1.0 and nothing is asked; the second update reaches 1.0 and queues
    // both requests.
    executor->Update(castle);
    EXPECT_EQ(Finder().FirstQueue().size(), 0u);
    executor->Update(castle);
    EXPECT_EQ(Finder().FirstQueue().size(), 2u);
}

// A saved game reads its spawners before the mission's programs. The loaded executor takes its
// program at the programs' event, so the spawner does not rebuild it (which forgot its buildings),
// and it goes on from its saved timer.
TEST_F(CityExecutorTest, ALoadedExecutorKeepsItsBuildingsAndTimerWhenItsProgramIsReadAfterIt) {
    // A longer period keeps the single update below well short of a spawn, so the timer is saved
    // part way, at 0.5.
    program->SetSpawnTime(2.0f);
    std::unique_ptr<Game::SpawnProgramExecutor> executor = program->CreateExecutor(castle, eTag("suburbs"), &collection);
    auto& city = static_cast<Game::CitySpawnProgramExecutor&>(*executor);
    city.OnPlaceFound(xEntity::xRaw::eId("site"), {10.0f, 10.0f, GROUND});
    city.Update(castle);
    // One function stores both executors, so the two texts can be compared as they are.
    const auto save = [](Game::CitySpawnProgramExecutor& e, xIo::xSdl::eWriter& w) { e.Save(w); };
    const std::string text = TestSupport::SdlStoreText(city, save);
    EXPECT_NE(text.find("{timer 0.5}"), std::string::npos) << text;

    // Still empty when Init and Load run, so the tag "suburbs" finds no program and the link stays
    // null until the event.
    Game::SpawnProgramCollectionBase later;
    Game::CitySpawnProgramExecutor loaded;
    loaded.Init(eTag("suburbs"), castle, &later);
    xIo::xSdl::eReader reader = xIo::xSdl::eReader::FromText(text);
    loaded.Load(reader);
    ASSERT_EQ(loaded.GetProgram(), nullptr);
    // Only the tag is given: the link is made by name and needs none of the old program's
    // settings.
    Game::SpawnProgram* read = later.Add("suburbs");
    eEvent(Game::ProgramLinkedExecutor::EV_PROGRAMS_LOADED).Send();
    EXPECT_EQ(loaded.GetProgram(), read);
    EXPECT_EQ(loaded.GetAliveCount(), 1);
    EXPECT_FLOAT_EQ(loaded.GetTimer(), 0.5f);
    // An equal text shows that linking the program changed nothing of what was loaded.
    EXPECT_EQ(TestSupport::SdlStoreText(loaded, save), text);
}

}  // namespace
}  // namespace SpawnTest
