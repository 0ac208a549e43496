#pragma once
// What the fuzz targets of the user actions that change kingdoms share: the bytes, received from
// a peer as a user action, are rebuilt by name and executed on two peers of a fresh scene with the
// kingdoms k1 (a human's) and k2; `check` then looks at the kingdoms before the scene goes.
//
//     RunReceivedKingdomAction(data, size, [](const Game::Kingdoms& kingdoms) { ... });
//
// Targets that build their own scene first use the steps: ReceiveOnTwoPeers, AbortUnlessGoldSound,
// EndReceivedAction.
#include <cstddef>
#include <cstdint>
#include <string>

#include <cstdlib>

#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"

// The bytes arrive from a peer and execute with the next update, on two peers.
inline void ReceiveOnTwoPeers(const std::uint8_t* data, std::size_t size) {
    Game::Multiplayer::Loopback::SetPeers(2);
    Game::Multiplayer::Loopback::Receive(std::string(reinterpret_cast<const char*>(data), size));
    Game::Multiplayer::Update(16, 16);
}

// Whatever a peer sent, a kingdom's gold stays a number no lower than 0.
inline void AbortUnlessGoldSound(const Game::Kingdom& kingdom) {
    const float gold = kingdom.Get(Game::TreasureKeeper::MONEY);
    if (gold < 0.0f || gold != gold) std::abort();
}

inline void EndReceivedAction() {
    Game::Multiplayer::Loopback::Reset();
    xScene::Close();
}

template <class Check>
void RunReceivedKingdomAction(const std::uint8_t* data, std::size_t size, Check check) {
    new xScene::eScene(true);
    Game::Kingdoms& kingdoms = *Game::Kingdoms::Get();
    kingdoms.AddKingdom(Game::KingdomDescriptor(eTag("k1"), true));
    kingdoms.AddKingdom(Game::KingdomDescriptor(eTag("k2")));
    ReceiveOnTwoPeers(data, size);
    check(static_cast<const Game::Kingdoms&>(kingdoms));
    EndReceivedAction();
}
