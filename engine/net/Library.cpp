/*
 * Keeps the library state of all peers in one process-wide eState: a record for each peer, the
 * sessions by id and a single queue of replies. Send encodes a message and gives it to the
 * transport for a remote peer, or straight to Receive for a local one; Receive decodes it and
 * passes a card to OnCard and other kinds to OnRequest. These handlers change the state at once
 * but only queue what the players are to hear. Deliver later hands the queue out in order,
 * switching to each local peer or using the transport for a remote one.
 */
#include "engine/net/Library.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/net/Loopback.h"
#include "engine/net/Transport.h"

namespace Game::Multiplayer {

namespace {
ConnectionMessageMaker& Maker() {
    static ConnectionMessageMaker maker;
    return maker;
}
// Held outside eState, so Reset leaves the installed reader in place.
MissionKingdomsReader& KingdomsReader() {
    static MissionKingdomsReader reader;
    return reader;
}
}  // namespace

void SetConnectionMessageMaker(ConnectionMessageMaker maker) { Maker() = std::move(maker); }
void SetMissionKingdomsReader(MissionKingdomsReader reader) { KingdomsReader() = std::move(reader); }

}  // namespace Game::Multiplayer

namespace Game::Multiplayer::Library {

namespace {

// Deliver tells the two kinds apart by whether note is empty, so a note needs some text.
struct eReply {
    int peer;
    int id;
    std::unique_ptr<eEventData> data;
    string note;  // a note (Note) in place of an event
};

// Peers are held by pointer and sessions in map nodes, so a reference to one of them stays valid
// while others are added.
struct eState {
    std::vector<std::unique_ptr<ePeer>> peers;
    std::map<GUID, eSession> sessions;
    std::vector<eReply> replies;
};

eState& State() {
    static eState state;
    return state;
}

// The false returned here travels up through Receive to the caller of Send. Decline returns true
// instead, because its message was valid and has been dealt with.
bool Refuse(int from, int to, const string& why) {
    xDebug::Error("Multiplayer", 0, format("peer %1% refused a message from peer %2%: %3%", to, from, why));
    return false;
}

// A lobby request of a player in the session that the host does not grant: the player keeps what it
// had and stays, told in a console line (Note), never by an event that would move its game.
bool Decline(int from, const string& why) {
    Note(from, why);
    return true;
}

// The host's side of a client's request.
bool OnRequest(int from, int to, const PeerMessage& message) {
    // Join comes first because its sender is not a member yet; the requests after it need one. The
    // result says whether the message was acceptable, not whether the wish was granted: a join
    // turned away for a wrong password still returns true.
    ePeer& host = Peer(to);
    eSession* session = FindSession(host.session);
    if (!session || session->hostPeer != to) return Refuse(from, to, "this peer hosts no session");
    if (message.kind == PeerMessage::eKind::Join) {
        string why;
        // Only the first reason that applies is told, so a wrong password for a full session reads
        // as a wrong password. Scripted clients without a peer count towards maxPlayers as well.
        if (session->started) why = "The game has already started";
        else if (MemberOfPeer(*session, from)) why = "Already in the session";
        else if (NameInSession(*session, message.name)) why = "A player named " + message.name + " is in the session";
        else if (message.password != session->card.password) why = "Wrong password";
        else if (static_cast<int>(session->members.size()) >= session->card.maxPlayers) why = "The session is full";
        if (!why.empty()) {
            ConnectionMessage(from, why);
            return true;
        }
        eMember member;
        // nextId is not lowered when a player leaves, so a later joiner does not inherit an old
        // id. With nextId at 5 the newcomer gets id 5 and handle 0x1005, and nextId becomes 6.
        member.client.id = session->nextId++;
        member.client.Name = message.name;
        member.client.networkHandle = 0x1000 + member.client.id;
        member.peer = from;
        // Told before the newcomer is added, so it gets no join event about itself, only the lobby
        // event below.
        for (const eMember& other : session->members)
            if (other.peer >= 0)
                Reply(other.peer, EV_CLIENT_JOINED, std::make_unique<ClientEventData>(member.client));
        session->members.push_back(member);
        Peer(from).session = session->card.id;
        Peer(from).clientId = member.client.id;
        Reply(from, EV_SESSION_LOBBY_CLIENT);
        return true;
    }
    eMember* sender = MemberOfPeer(*session, from);
    if (!sender) return Refuse(from, to, "the sender is not in the session");
    // A peer plays the kingdom the lobby gave it: once the game runs, no lobby request changes it.
    // A player's request sent before it heard of the start crosses the start on the way: it changes
    // nothing and costs the player nothing.
    if (session->started && (message.kind == PeerMessage::eKind::Kingdom || message.kind == PeerMessage::eKind::Ready)) {
        xConsole::eWriter(xConsole::MODE_NORMAL)
            << format("peer %1% takes no lobby request of peer %2%: the game has already started", to, from).str() << xConsole::endl;
        return true;
    }
    switch (message.kind) {
        case PeerMessage::eKind::Chat: {
            const string name = sender->client.Name;
            ReplyAll(*session, EV_CHAT, [&] { return std::make_unique<ChatEventData>(name, message.text); });
            return true;
        }
        case PeerMessage::eKind::Kingdom: {
            // Without a list (no reader installed) any name passes this test; with an empty list,
            // as after a failed read, none does.
            if (session->kingdoms &&
                std::find(session->kingdoms->begin(), session->kingdoms->end(), message.name) == session->kingdoms->end())
                return Decline(from, "The mission has no kingdom \"" + message.name + "\" for a player");
            // The sender's own entry is skipped, so asking again for the kingdom it already holds
            // succeeds and leaves its readiness as it was.
            for (const eMember& other : session->members)
                if (other.client.id != sender->client.id && other.client.kingdom == message.name)
                    return Decline(from, "The kingdom " + message.name + " is taken");
            // Readiness was given for the kingdom held before.
            if (sender->client.kingdom != message.name) sender->client.Ready = false;
            sender->client.kingdom = message.name;
            const uint32_t id = sender->client.id;
            ReplyAll(*session, EV_KINGDOM_TAKEN, [&] { return std::make_unique<KingdomTakenEventData>(id, message.name); });
            return true;
        }
        case PeerMessage::eKind::Ready: {
            sender->client.Ready = true;
            const uint32_t id = sender->client.id;
            ReplyAll(*session, EV_CLIENT_READY, [&] { return std::make_unique<ClientIdEventData>(id); });
            return true;
        }
        case PeerMessage::eKind::Leave: {
            // Copied first, because sender points into the vector and the erase below invalidates
            // it.
            const uint32_t id = sender->client.id;
            session->members.erase(session->members.begin() + (sender - session->members.data()));
            Peer(from).session = GUID{};
            Peer(from).clientId = NO_CLIENT;
            // The leaver is no longer a member, so ReplyAll would miss it and it is answered
            // separately.
            Reply(from, EV_CLIENT_LEFT, std::make_unique<ClientIdEventData>(id));
            ReplyAll(*session, EV_CLIENT_LEFT, [&] { return std::make_unique<ClientIdEventData>(id); });
            return true;
        }
        default: return Refuse(from, to, "a host takes no such message");
    }
}

// A browsing peer's side of a host's card.
bool OnCard(int to, const PeerMessage& message) {
    ePeer& peer = Peer(to);
    // A card that arrives when the peer is in neither lobby is dropped without an error.
    if (!peer.lanLobby && !peer.onlineLobby) return true;
    FoundSession found = message.found;
    // A card never carries its password to a browsing peer, whatever a host sends.
    found.card.password.clear();
    // The host's bit is not trusted: the version is compared here.
    found.status &= ~SESSION_VERSION_DIFFERS;
    if (found.card.version != peer.version) found.status |= SESSION_VERSION_DIFFERS;
    auto it = peer.found.find(found.card.id);
    // Decides only whether the peer is told; the card is stored in either case. A repeated card
    // raises no event, a player count going from 2 to 3 raises one, and a change in maxPlayers
    // alone is stored quietly.
    const bool same = it != peer.found.end() && it->second.card.name == found.card.name &&
                      it->second.card.location == found.card.location && it->second.players == found.players &&
                      it->second.status == found.status;
    peer.found[found.card.id] = found;
    if (!same) Reply(to, EV_FOUND_SESSIONS_CHANGED);
    return true;
}

}  // namespace

// Creates records on demand: the first call with 3 makes peers 0 to 3. A negative number means
// peer 0. The reference holds until Reset.
ePeer& Peer(int peer) {
    auto& peers = State().peers;
    if (peer < 0) peer = 0;
    while (peers.size() <= static_cast<std::size_t>(peer)) peers.push_back(std::make_unique<ePeer>());
    return *peers[static_cast<std::size_t>(peer)];
}

ePeer& Current() { return Peer(Loopback::CurrentPeer()); }

// Only the name, version and factory pointer are copied; session, lobby and online state keep
// their defaults. A peer that is already initialised keeps its own values.
void JoinGame(int peers) {
    const ePeer& first = Peer(0);
    if (!first.initialized) return;
    for (int peer = 1; peer < peers; ++peer) {
        ePeer& other = Peer(peer);
        if (other.initialized) continue;
        other.initialized = true;
        other.name = first.name;
        other.version = first.version;
        other.factory = first.factory;
    }
}

eSession* FindSession(const GUID& id) {
    auto it = State().sessions.find(id);
    return it == State().sessions.end() ? nullptr : &it->second;
}

eSession* CurrentSession() { return FindSession(Current().session); }

// An entry already under this id is set back to defaults, so no members or client ids carry over.
// The host is not added here: the returned session has no members yet.
eSession& NewSession(const GameSessionCard& card, bool online, int hostPeer) {
    eSession& session = State().sessions[card.id];
    session = eSession();
    session.card = card;
    session.online = online;
    session.hostPeer = hostPeer;
    return session;
}

// Members are detached and their replies queued while the session still exists, then it is erased.
// The host gets no EV_SERVER_LOST. The copied id also serves a caller that passes a peer's session
// field, which the loop zeroes before the id is used again. An unknown id changes nothing.
void EndSession(const GUID& given) {
    const GUID id = given;  // the caller may name it by the session's own card
    eSession* session = FindSession(id);
    if (!session) return;
    for (const eMember& member : session->members) {
        if (member.peer < 0) continue;
        ePeer& peer = Peer(member.peer);
        peer.session = GUID{};
        peer.clientId = NO_CLIENT;
        if (member.peer != session->hostPeer) Reply(member.peer, EV_SERVER_LOST);
    }
    State().sessions.erase(id);
    // Gone from the lists of the peers that had found it.
    for (std::size_t peer = 0; peer < State().peers.size(); ++peer)
        if (State().peers[peer]->found.erase(id)) Reply(static_cast<int>(peer), EV_FOUND_SESSIONS_CHANGED);
}

const std::map<GUID, eSession>& Sessions() { return State().sessions; }

// The pointer leads into the members vector, so adding or erasing a member invalidates it.
eMember* FindMember(eSession& session, uint32_t clientId) {
    for (eMember& member : session.members)
        if (member.client.id == clientId) return &member;
    return nullptr;
}

// Scripted clients share peer -1, so that number finds just the first of them.
eMember* MemberOfPeer(eSession& session, int peer) {
    for (eMember& member : session.members)
        if (member.peer == peer) return &member;
    return nullptr;
}

// Leaves one of three states that the Kingdom request tells apart: no list without a reader, an
// empty list after a failed read, otherwise the names read.
void ReadSessionKingdoms(eSession& session) {
    session.kingdoms.reset();
    const MissionKingdomsReader& reader = KingdomsReader();
    if (!reader) return;
    std::vector<string> kingdoms;
    if (!reader(session.card.location, kingdoms)) {
        xDebug::Error("Multiplayer", 0,
                      format("the kingdoms of the mission \"%1%\" were not read: no kingdom can be taken", session.card.location));
        // A reader that failed midway may have left some names behind.
        kingdoms.clear();
    }
    session.kingdoms = std::move(kingdoms);
}

PeerMessage CardMessage(const eSession& session) {
    PeerMessage message;
    message.kind = PeerMessage::eKind::Card;
    message.found.card = session.card;
    message.found.card.password.clear();
    message.found.players = static_cast<int>(session.members.size());
    // Taken from the session's own card, since the copy in the message has just lost its password.
    // A started session with a password carries both bits.
    message.found.status = (session.card.password.empty() ? 0u : SESSION_PASSWORD) | (session.started ? SESSION_STARTED : 0u);
    return message;
}

bool NameInSession(const eSession& session, const string& name) {
    const auto same = [](const string& a, const string& b) {
        // The sizes must match first, because std::equal reads as many characters of b as a has:
        // "Ann" equals "ann" but not "Anna". The casts are needed because tolower is undefined for
        // a negative char.
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    };
    for (const eMember& member : session.members)
        if (same(member.client.Name, name)) return true;
    return false;
}

// Takes ownership of the data and only queues it, so no event handler runs in the middle of a
// change to a session.
void Reply(int peer, int id, std::unique_ptr<eEventData> data) {
    State().replies.push_back({peer, id, std::move(data), {}});
}

// make is called once for each peer told, because each reply owns its data; an empty make gives
// replies without data. Of three members, one of them scripted, two are told.
void ReplyAll(const eSession& session, int id, const std::function<std::unique_ptr<eEventData>()>& make) {
    for (const eMember& member : session.members)
        if (member.peer >= 0) Reply(member.peer, id, make ? make() : nullptr);
}

void ConnectionMessage(int peer, const string& text) {
    // A remote peer's library makes the game's payload itself from the text.
    const ConnectionMessageMaker& maker = IsRemotePeer(peer) ? ConnectionMessageMaker() : Maker();
    // The maker is empty for a remote peer and also when the game installed none; both cases get
    // the plain ConnectionMessageData.
    Reply(peer, EV_CONNECTION_MESSAGE, maker ? maker(text) : std::make_unique<ConnectionMessageData>(text));
}

void Note(int peer, const string& text) { State().replies.push_back({peer, 0, nullptr, text}); }

void Deliver() {
    if (State().replies.empty()) return;
    // The batch is taken out first, so replies queued by the handlers that run below wait for the
    // next Deliver. This keeps handlers that answer each other from holding the loop forever, and
    // the vector from growing while it is walked.
    std::vector<eReply> batch = std::move(State().replies);
    State().replies.clear();
    const int local = Loopback::LocalPeer();
    for (eReply& reply : batch) {
        // Remote replies need no switch of the current peer. The batch keeps ownership of the
        // data, and the transport is given a plain pointer to it.
        if (IsRemotePeer(reply.peer)) {
            if (!reply.note.empty())
                CurrentTransport()->SendNote(reply.peer, reply.note);
            else
                CurrentTransport()->SendReply(reply.peer, reply.id, reply.data.get());
            continue;
        }
        Loopback::SwitchTo(reply.peer);
        if (!reply.note.empty())
            xConsole::eWriter(xConsole::MODE_NORMAL) << reply.note << xConsole::endl;
        else
            eEvent(reply.id, std::move(reply.data)).Send();
    }
    Loopback::SwitchTo(local);
}

std::size_t Pending() { return State().replies.size(); }

// A local message is encoded and decoded too, so it passes the same checks as one from the
// network. The result is then the receiver's verdict; for a remote peer it is what the transport
// returns.
bool Send(int from, int to, const PeerMessage& message) {
    if (IsRemotePeer(to)) return CurrentTransport()->SendMessage(to, EncodePeerMessage(message));
    return Receive(from, to, EncodePeerMessage(message));
}

bool Receive(int from, int to, const string& bytes) {
    PeerMessage message;
    string error;
    if (!DecodePeerMessage(bytes, message, error)) return Refuse(from, to, error);
    if (message.kind == PeerMessage::eKind::Card) return OnCard(to, message);
    return OnRequest(from, to, message);
}

// The session is looked up rather than its id merely tested, so a peer whose session no longer
// exists counts as outside. Peer 2 with client id 5 gives 5 in a session and 2 outside.
uint32_t SenderOf(int peer) {
    const ePeer& p = Peer(peer);
    return FindSession(p.session) ? p.clientId : static_cast<uint32_t>(peer);
}

std::vector<uint32_t> Senders() {
    std::vector<uint32_t> senders;
    if (const eSession* session = CurrentSession()) {
        for (const eMember& member : session->members) senders.push_back(member.client.id);
        for (const auto& [client, kingdom] : session->playedKingdoms) senders.push_back(client);
    } else {
        for (int peer = 0; peer < Loopback::Peers(); ++peer) senders.push_back(static_cast<uint32_t>(peer));
        if (senders.empty()) senders.push_back(SINGLE_PLAY_SENDER);
    }
    // A player still in the running game can stand in both lists, and unique removes only
    // neighbouring duplicates, so the sort must come first. Members 1 and 3 with played clients 1,
    // 2 and 3 give 1, 2, 3.
    std::sort(senders.begin(), senders.end());
    senders.erase(std::unique(senders.begin(), senders.end()), senders.end());
    return senders;
}

string KingdomOfClient(uint32_t client) {
    if (eSession* session = CurrentSession()) {
        // The member record comes first; playedKingdoms answers only for a client that is no
        // longer a member, and an id unknown to both gives an empty name.
        if (const eMember* member = FindMember(*session, client)) return member->client.kingdom;
        auto played = session->playedKingdoms.find(client);
        return played == session->playedKingdoms.end() ? string() : played->second;
    }
    // The bound is tested before the call because Peer would create records up to any number it is
    // given.
    return client < State().peers.size() ? Peer(static_cast<int>(client)).scriptedKingdom : string();
}

void Log(const string& line) { Loopback::Log(line); }

// Drops the peers, the sessions and the undelivered replies together, so references and pointers
// obtained from Peer or FindSession must not be used afterwards.
void Reset() {
    // The game's payload maker stays: it is installed once, at registration.
    State() = eState();
}

}  // namespace Game::Multiplayer::Library
