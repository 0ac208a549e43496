#pragma once
// The two-peer game the multiplayer scenarios play: four_kings over the loopback transport, kingdom
// A on peer 0 and D on peer 1, with both worlds in game mode.
#include "engine/core/CRC.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/PeerScenes.h"
#include "engine/scene/Location.h"
#include "engine/scene/Scene.h"

namespace EngineControlTest {

// The multiplayer library as the first peer starts it; before the peers' scenes are made.
inline void StartLoopbackMultiplayer() {
    Game::Multiplayer::Loopback::SetLocalPeer(0);
    Game::Multiplayer::Init("Tarvane2", eCRC(), "@/user_content/", "user_content", "1.0", nullptr);
}

// Loads four_kings on both peers with A and D as their kingdoms; false when the mission does not load.
inline bool LoadFourKingsForAAndD(Game::Multiplayer::Loopback::ePeerScenes& peers) {
    Game::Multiplayer::Loopback::SetClientKingdom(0, "A");
    Game::Multiplayer::Loopback::SetClientKingdom(1, "D");
    if (!peers.Load(xScene::eLocation("multiplayer_missions/four_kings:four_kings"))) return false;
    for (int peer = 0; peer < 2; ++peer) peers.With(peer, [] { xScene::eScene::the->GameMode(true); });
    return true;
}

}  // namespace EngineControlTest
