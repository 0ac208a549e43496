#pragma once
// The peers of a game, all in this process, and the test hooks of the multiplayer stand-in.
//
// Peer numbers run from 0. The local peer is the one whose code runs between updates (its player
// issues actions); while Update executes actions, each peer in turn becomes the current one. Each
// peer keeps its own synchronised random generator (xRnd::synced is swapped on every change of
// peer, all peers starting from the state it had at SetPeers); whatever else a peer owns (its
// scene, later) follows the peer switch hook, which is called with the peer's number each time
// another peer becomes current.
#include <functional>
#include <vector>

#include "engine/core/String.h"

namespace Game::Multiplayer::Loopback {

// Number of peers (1 after Reset). Sets every peer's generator to xRnd::synced's present state;
// the local and current peer become 0. Count below 1 counts as 1.
void SetPeers(int count);
int Peers();

// The issuing peer between updates; making it local also makes it current.
void SetLocalPeer(int peer);
int LocalPeer();
// The peer whose state is the process's now.
int CurrentPeer();

using ePeerSwitch = std::function<void(int peer)>;
void SetPeerSwitch(ePeerSwitch onSwitch);

// The milliseconds Update grants each frame in a multiplayer game (<= 0 holds the game);
// ClearGrant returns to granting what the frame asks.
void SetGrant(int ms);
void ClearGrant();

// The kingdom a peer plays (the session's kingdom selection); "" until one is set.
void SetClientKingdom(int peer, string name);
string ClientKingdomOf(int peer);

// Queues bytes as if a peer had sent them (malformed input for tests).
void Receive(string bytes);
// Every action written by ApplyUserAction, in order.
const std::vector<string>& Wire();
// The library calls made, one line each: "Init(Tarvane2, 1a2b3c4d, @/user_content/, ...)",
// "Done()", "ApplyUserAction(SpawnCrowdUserAction)".
const std::vector<string>& CallLog();
void ClearCallLog();

// Back to single play with one peer, nothing queued, no hook, no grant, empty logs.
void Reset();

}  // namespace Game::Multiplayer::Loopback

// --- the library's side (engine/net only) ------------------------------------------------------
namespace Game::Multiplayer::Loopback {

// Makes a peer's state the process's: saves the current peer's generator, loads the other's and
// calls the switch hook.
void SwitchTo(int peer);
void Log(string line);
void RecordWire(const string& bytes);
// The grant that is set, or none.
bool HasGrant();
int Grant();
// Ends the session state kept by Multiplayer.cpp (Reset).
void ResetSession();

}  // namespace Game::Multiplayer::Loopback
