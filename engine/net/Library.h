#pragma once
// The multiplayer library's own state (engine/net only): each peer's side of the library, the
// sessions the peers host, the replies waiting for delivery, and the transport that carries one
// peer's message to another.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/EventData.h"
#include "engine/core/String.h"
#include "engine/net/GameOptions.h"
#include "engine/net/PeerMessage.h"
#include "engine/net/Replies.h"
#include "engine/net/Session.h"

namespace Game::Multiplayer::Library {

struct ePeer {
    bool initialized = false;
    string name;                           // the profile name: the player's name in sessions
    string version;
    GameOptionsFactory* factory = nullptr;
    GUID session{};                        // the session this peer is in (all zero: none)
    uint32_t clientId = NO_CLIENT;
    bool lanLobby = false;
    bool onlineLobby = false;
    bool online = false;                   // logged in to the online service
    std::map<GUID, FoundSession> found;
    std::unique_ptr<GameOptions> options;  // loaded at the start
    std::vector<StatRecord> stats;         // scripted
    string scriptedKingdom;                // Loopback::SetClientKingdom outside a session
    int managerOperation = 0;
};

struct eMember {
    SessionClient client;
    int peer = -1;  // -1: a scripted client without a peer
    bool waiting = false;
};

struct eSession {
    GameSessionCard card;
    bool online = false;
    int hostPeer = 0;
    std::vector<eMember> members;  // the host first
    uint32_t nextId = 1;
    bool started = false;
    bool paused = false;
    // The kingdoms a player may take in the session's mission, as the game's reader gave them at
    // the creation; none read (no reader installed): the library alone knows no missions.
    std::optional<std::vector<string>> kingdoms;
    // Client -> kingdom of every player of the running game as it began (the network transport):
    // a player that left still has steps that every peer runs as its own, whenever each peer
    // heard of the leaving.
    std::map<uint32_t, string> playedKingdoms;
    // The kingdoms of the players as the game started over the network (the host's start says
    // them): every peer's mission loads these players, whoever left before its load.
    std::vector<string> startKingdoms;
};

ePeer& Peer(int peer);
ePeer& Current();
// Peers added to a game whose peer 0 is initialised start initialised as it is (one game: tests
// and the lock-step harness initialise the library once).
void JoinGame(int peers);
// The session of that id, or null.
eSession* FindSession(const GUID& id);
// The session the current peer is in, or null.
eSession* CurrentSession();
eSession& NewSession(const GameSessionCard& card, bool online, int hostPeer);
void EndSession(const GUID& id);
const std::map<GUID, eSession>& Sessions();
eMember* FindMember(eSession& session, uint32_t clientId);
eMember* MemberOfPeer(eSession& session, int peer);
// The card as a browsing peer receives it: no password, only the bit that says there is one.
PeerMessage CardMessage(const eSession& session);
// Reads the kingdoms of the session's mission through the game's reader, when one is installed.
void ReadSessionKingdoms(eSession& session);
// A player's name already in the session (compared without regard to ASCII case, so that "ann"
// cannot pass for "Ann" in the chat).
bool NameInSession(const eSession& session, const string& name);

// Queues a reply for a peer (delivered with that peer current, in the order queued).
void Reply(int peer, int id, std::unique_ptr<eEventData> data = nullptr);
// To every peer of the session.
void ReplyAll(const eSession& session, int id, const std::function<std::unique_ptr<eEventData>()>& make);
void ConnectionMessage(int peer, const string& text);
// Queues a line for a peer's console, delivered in order with its replies: no event, nothing of the
// game moves (a lobby request the host does not grant).
void Note(int peer, const string& text);
// Delivers every reply queued before the call.
void Deliver();
std::size_t Pending();

// A message from one peer to another: written, then read and checked on the receiving peer (with
// that peer current). False, with an error on the receiving peer, when it is refused.
bool Send(int from, int to, const PeerMessage& message);
// The bytes as they arrive (Loopback::ReceiveFromPeer): the receiving peer acts on them.
bool Receive(int from, int to, const string& bytes);

// Which client of the current peer's session sent from a peer; outside a session the peer number.
uint32_t SenderOf(int peer);
// The sender single play stamps on every action: its one peer, outside any session.
inline constexpr uint32_t SINGLE_PLAY_SENDER = 0;
// The senders the current peer's game stamps on the actions it executes, in ascending order: the
// clients of its session (members, and players that left its running game); outside a session the
// peers' numbers - SINGLE_PLAY_SENDER alone in single play.
std::vector<uint32_t> Senders();
// The kingdom the client plays: the session's record (or, for a player that left the running
// game, the kingdom it played), else (no session) the scripted kingdom of the peer with that number.
string KingdomOfClient(uint32_t client);

void Log(const string& line);
void Reset();

}  // namespace Game::Multiplayer::Library
