// The kingdom each loopback peer plays, as the library tells the peer whose code runs.
#include <gtest/gtest.h>

#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"

namespace {

namespace Loopback = Game::Multiplayer::Loopback;

TEST(ClientKingdomTest, EachPeerHearsItsOwnKingdom) {
    Loopback::Reset();
    EXPECT_EQ(Game::Multiplayer::ClientKingdom(), "") << "none chosen";
    Loopback::SetPeers(3);
    Loopback::SetClientKingdom(0, "North");
    Loopback::SetClientKingdom(2, "South");
    EXPECT_EQ(Game::Multiplayer::ClientKingdom(), "North");
    Loopback::SetLocalPeer(2);
    EXPECT_EQ(Game::Multiplayer::ClientKingdom(), "South");
    Loopback::SetLocalPeer(1);
    EXPECT_EQ(Game::Multiplayer::ClientKingdom(), "");
    Loopback::Reset();
    EXPECT_EQ(Loopback::ClientKingdomOf(0), "");
}

}  // namespace
