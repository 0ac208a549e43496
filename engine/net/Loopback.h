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
#include <memory>
#include <vector>

#include "engine/core/EventData.h"
#include "engine/core/String.h"
#include "engine/net/Replies.h"
#include "engine/net/Session.h"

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

// The kingdom a peer plays: in a session its client's (SelectKingdom); outside one, what
// SetClientKingdom scripted ("" until set). SetClientKingdom also sets a session client's.
void SetClientKingdom(int peer, string name);
string ClientKingdomOf(int peer);

// Queues bytes as a user action sent by a peer (the local one by default): malformed input for
// tests. The transport stamps the sender, whatever the bytes say.
void Receive(string bytes);
void Receive(string bytes, int senderPeer);
// Bytes one peer's library sends another's (a session message, PeerMessage.h): the receiving peer
// reads and checks them, and refuses what is malformed with an error. False when refused.
bool ReceiveFromPeer(int from, int to, const string& bytes);
// Delivers the replies queued so far (Update does this first).
void Deliver();
// Replies waiting for delivery.
std::size_t PendingReplies();

// --- scripted replies and service state ----------------------------------------------------------
// Any reply, delivered on that peer (7100044 with a text, 7100052, ...).
void ScriptReply(int peer, int id, std::unique_ptr<eEventData> data = nullptr);
// A session the peer finds as if a host had announced it (the card goes through the same checks
// as a peer's: a refused card is not listed); 7100028 when the list changed.
bool ScriptFoundSession(int peer, const FoundSession& found);
// A client without a peer in the current peer's hosted session; its id, or NO_CLIENT.
uint32_t ScriptClient(const string& name, int team);
// The online service key the login accepts; a placeholder until configured. Never a real key.
void SetOnlineKey(string key);
const string& OnlineKey();
inline constexpr const char* PLACEHOLDER_ONLINE_KEY = "XXXXXX";
void SetCompetitionRule(int rule);  // 0..3
int CompetitionRule();
// The records GameSpyGetMyStats answers with (7100133).
void SetStats(int peer, std::vector<StatRecord> records);
// 7100141: another lobby player's statistics arrive.
void PlayerStats(int peer, const string& player, std::vector<StatRecord> records);
// 7100039 / 7100040: a player entered or left the online lobby.
void LobbyPlayer(int peer, const string& name, bool entered);
// A map transfer to a client: 7100090 {transfer, the client's network handle} on the host,
// then progress 7100103 {transfer, percent 0..100} on both, and 7100131 on the client at 100.
GUID StartTransfer(int hostPeer, int clientPeer);
void TransferProgress(const GUID& transfer, int percent);
// 7100080 {lag, client} on the peer.
void Lag(int peer, bool lag, int32_t client);
// 7100066 on the peer: the connection to the session's host is lost.
void LoseServer(int peer);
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
// One seed: the peer `to` takes the synchronised generator of `from`.
void CopyGenerator(int from, int to);

}  // namespace Game::Multiplayer::Loopback
