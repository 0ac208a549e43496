// The engine's player list: a scene extender of every scene that records the local player's
// number.
#include "engine/scene/Players.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneTestSupport.h"

namespace {

class PlayersTest : public SceneTest::SceneFixture {};

TEST_F(PlayersTest, RecordsTheLocalPlayersNumber) {
    EXPECT_EQ(xScene::ePlayers::Get(), nullptr) << "no scene";
    new xScene::eScene();
    xScene::ePlayers* players = xScene::ePlayers::Get();
    ASSERT_NE(players, nullptr);
    EXPECT_FALSE(players->HasCurrentPlayer());
    players->SetCurrentPlayer(3);
    EXPECT_TRUE(players->HasCurrentPlayer());
    EXPECT_EQ(players->CurrentPlayer(), 3);
    EXPECT_EQ(players->StorePlace(), 0) << "never stored";
    players->ClearCurrentPlayer();
    EXPECT_FALSE(players->HasCurrentPlayer());
    EXPECT_EQ(players->Changes(), 1);
}

}  // namespace
