// The kingdom bot's place executor: once the place is found it buys the building for the kingdom
// only while the kingdom still holds the gold it was set up with, and says so on the console.
#include "Game/Spawn/Building/AISpawnExecutor.h"

#include <gtest/gtest.h>

#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Spawn/SpawnFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/net/ActionQueue.h"

namespace {

namespace Queue = Game::Multiplayer::ActionQueue;

// The place executor is set up with a kingdom, a gold threshold and a building type, and its
// place-found callback is then called directly, with no search behind it. Its decision shows in
// the length of the action queue and in the console lines. The queue outlives a test, so it is
// cleared before the calls that are checked and again at the end.
class AISpawnExecutorTest : public SpawnTest::SpawnFixture {
protected:
    void TearDown() override {
        Queue::Clear();
        SpawnFixture::TearDown();
    }
    static void SetRedGold(float gold) { Game::Kingdoms::Get()->FindKingdomByName("red")->Set(Game::TreasureKeeper::MONEY, gold); }
};

TEST_F(AISpawnExecutorTest, BuysOnlyWhileTheKingdomHoldsTheThresholdGold) {
    Game::AISpawnExecutor executor;
    executor.Init(nullptr, Game::KingdomDescriptor(eTag("red")), 100.0f, eTag("site"), 1);
    Queue::Clear();
    {
        // One below the threshold of 100 buys nothing. The inner block ends this capture before
        // the next one opens, which keeps the lines of the two calls apart.
        SetRedGold(99.0f);
        xConsole::eCapture console;
        executor.OnPlaceFound(xEntity::xRaw::eId("site"), Vec3(10.0f, 12.0f, 0.0f));
        EXPECT_EQ(Queue::Size(), 0u) << "the gold went while the place was searched for";
        EXPECT_TRUE(console.Lines().empty());
    }
    // Gold equal to the threshold is enough.
    SetRedGold(100.0f);
    xConsole::eCapture console;
    executor.OnPlaceFound(xEntity::xRaw::eId("site"), Vec3(10.0f, 12.0f, 0.0f));
    EXPECT_EQ(Queue::Size(), 1u) << "one purchase command";
    ASSERT_EQ(console.Lines().size(), 1u);
    EXPECT_EQ(console.Lines()[0], "Kingdom Bot: >>> Placing building site");
}

TEST_F(AISpawnExecutorTest, AKingdomTheMissionLacksBuysNothing) {
    Game::AISpawnExecutor executor;
    Queue::Clear();
    // One descriptor names no kingdom, the other one that is not in the mission. With a threshold
    // of 0, lack of gold cannot be what stops the purchase.
    for (const Game::KingdomDescriptor& kingdom : {Game::KingdomDescriptor(), Game::KingdomDescriptor(eTag("green"))}) {
        executor.Init(nullptr, kingdom, 0.0f, eTag("site"), 0);
        executor.OnPlaceFound(xEntity::xRaw::eId("site"), Vec3(10.0f, 12.0f, 0.0f));
    }
    EXPECT_EQ(Queue::Size(), 0u);
}

}  // namespace
