/*
 * Keeps the state of all peers that share this process and decides which of them is the current
 * one. The current peer's random generator lives in xRnd::synced, the others' in saved slots, and
 * SwitchTo exchanges them before it calls the switch hook. The scripting functions mostly turn
 * their arguments into replies or messages for Library, which hands them over at the next delivery
 * or reads them as a peer's. Reset brings the queue, this state and Library back to their start
 * together.
 */
#include "engine/net/Loopback.h"

#include <algorithm>
#include <map>

#include "engine/core/Random.h"
#include "engine/net/ActionQueue.h"
#include "engine/net/Library.h"
#include "engine/net/PeerMessage.h"
#include "engine/platform/Guid.h"

namespace Game::Multiplayer::Loopback {

namespace {

struct eTransfer {
    int host = 0;
    int client = 0;
};

struct eState {
    // The current peer's slot is stale while that peer runs, so code that reads a slot must first
    // save xRnd::synced into it.
    std::vector<xRnd::eGenerator> generators{xRnd::eGenerator()};  // one per peer; the current one is in xRnd::synced
    int local = 0;
    int current = 0;
    ePeerSwitch onSwitch;
    // Kept apart from the number because zero and negative grants have a meaning of their own.
    bool hasGrant = false;
    int grant = 0;
    std::vector<string> wire;
    std::vector<string> log;
    string onlineKey = PLACEHOLDER_ONLINE_KEY;
    int competitionRule = 0;
    std::map<GUID, eTransfer> transfers;
};

eState& State() {
    static eState state;
    return state;
}

}  // namespace

void SetPeers(int count) {
    eState& s = State();
    if (count < 1) count = 1;
    // Every slot gets the live generator, so the peers draw the same numbers from here on, and
    // resetting current to 0 below needs no load.
    s.generators.assign(static_cast<std::size_t>(count), xRnd::synced);
    Library::JoinGame(count);
    s.local = 0;
    s.current = 0;
    // Called directly, not through SwitchTo, which would skip the hook if peer 0 was already
    // current.
    if (s.onSwitch) s.onSwitch(0);
}

int Peers() { return static_cast<int>(State().generators.size()); }

void SetLocalPeer(int peer) {
    // An unknown peer is ignored and leaves both the local and the current peer as they were.
    if (peer < 0 || peer >= Peers()) return;
    State().local = peer;
    SwitchTo(peer);
}

int LocalPeer() { return State().local; }
int CurrentPeer() { return State().current; }

void SetPeerSwitch(ePeerSwitch onSwitch) { State().onSwitch = std::move(onSwitch); }

void SetGrant(int ms) {
    State().hasGrant = true;
    State().grant = ms;
}

void ClearGrant() { State().hasGrant = false; }
bool HasGrant() { return State().hasGrant; }
int Grant() { return State().grant; }

void SetClientKingdom(int peer, string name) {
    if (peer < 0) return;
    Library::ePeer& p = Library::Peer(peer);
    // The member takes a copy because the name is moved into the peer's own record afterwards.
    // That record is written in a session too, so ClientKingdomOf finds this name again once the
    // peer is in none.
    if (Library::eSession* session = Library::FindSession(p.session))
        if (Library::eMember* member = Library::MemberOfPeer(*session, peer)) member->client.kingdom = name;
    p.scriptedKingdom = std::move(name);
}

string ClientKingdomOf(int peer) {
    if (peer < 0) return {};
    Library::ePeer& p = Library::Peer(peer);
    if (Library::eSession* session = Library::FindSession(p.session))
        if (Library::eMember* member = Library::MemberOfPeer(*session, peer)) return member->client.kingdom;
    return p.scriptedKingdom;
}

void Receive(string bytes) { Receive(std::move(bytes), LocalPeer()); }
// These bytes go straight to the action queue, whereas ReceiveFromPeer hands its bytes to Library
// as a session message.
void Receive(string bytes, int senderPeer) { ActionQueue::Push(Library::SenderOf(senderPeer), std::move(bytes)); }

bool ReceiveFromPeer(int from, int to, const string& bytes) { return Library::Receive(from, to, bytes); }
void Deliver() { Library::Deliver(); }
std::size_t PendingReplies() { return Library::Pending(); }

void ScriptReply(int peer, int id, std::unique_ptr<eEventData> data) { Library::Reply(peer, id, std::move(data)); }

bool ScriptFoundSession(int peer, const FoundSession& found) {
    PeerMessage message;
    message.kind = PeerMessage::eKind::Card;
    message.found = found;
    // The announcement carries no password, even if the scripted card has one.
    message.found.card.password.clear();
    // Arrives as a host's announcement would; the sender is no peer of the process.
    return Library::Receive(-1, peer, EncodePeerMessage(message));
}

uint32_t ScriptClient(const string& name, int team) {
    Library::eSession* session = Library::CurrentSession();
    // Only the current peer's own hosted session can take a scripted client; otherwise nothing is
    // added.
    if (!session || session->hostPeer != CurrentPeer()) return NO_CLIENT;
    Library::eMember member;
    member.client.id = session->nextId++;
    member.client.Name = name;
    member.client.Team = team;
    // The handle follows from the id: id 5 gives 0x1005.
    member.client.networkHandle = 0x1000 + member.client.id;
    session->members.push_back(member);
    return member.client.id;
}

void SetOnlineKey(string key) { State().onlineKey = std::move(key); }
const string& OnlineKey() { return State().onlineKey; }
// Out of range values are pulled in, so 7 becomes 3 and -2 becomes 0.
void SetCompetitionRule(int rule) { State().competitionRule = std::clamp(rule, 0, 3); }
int CompetitionRule() { return State().competitionRule; }

void SetStats(int peer, std::vector<StatRecord> records) { Library::Peer(peer).stats = std::move(records); }

void PlayerStats(int peer, const string& player, std::vector<StatRecord> records) {
    Library::Reply(peer, EV_PLAYER_STATS, std::make_unique<StatsEventData>(player, std::move(records)));
}

void LobbyPlayer(int peer, const string& name, bool entered) {
    Library::Reply(peer, entered ? EV_LOBBY_PLAYER_ENTERED : EV_LOBBY_PLAYER_LEFT, std::make_unique<PlayerNameEventData>(name));
}

GUID StartTransfer(int hostPeer, int clientPeer) {
    GUID id{};
    xPlatform::CreateGuid(id);
    State().transfers[id] = {hostPeer, clientPeer};
    const Library::ePeer& client = Library::Peer(clientPeer);
    // Stays 0 in the started event when the client peer is in no session.
    uint32_t handle = 0;
    if (Library::eSession* session = Library::FindSession(client.session))
        if (Library::eMember* member = Library::MemberOfPeer(*session, clientPeer)) handle = member->client.networkHandle;
    Library::Reply(hostPeer, EV_TRANSFER_STARTED, std::make_unique<TransferEventData>(id, handle, 0));
    return id;
}

void TransferProgress(const GUID& transfer, int percent) {
    auto it = State().transfers.find(transfer);
    // Unknown and already finished transfers are ignored.
    if (it == State().transfers.end()) return;
    percent = std::clamp(percent, 0, 100);
    for (int peer : {it->second.host, it->second.client})
        Library::Reply(peer, EV_TRANSFER_PROGRESS, std::make_unique<TransferEventData>(transfer, 0, percent));
    // Tested after the clamp, so 130 also completes the transfer. The entry is erased last, since
    // its client number is needed for the reply, and further progress calls for this id then do
    // nothing.
    if (percent == 100) {
        Library::Reply(it->second.client, EV_MISSION_COPY_COMPLETE);
        State().transfers.erase(it);
    }
}

void Lag(int peer, bool lag, int32_t client) { Library::Reply(peer, EV_LAG, std::make_unique<LagEventData>(lag, client)); }
void LoseServer(int peer) { Library::Reply(peer, EV_SERVER_LOST); }

const std::vector<string>& Wire() { return State().wire; }
const std::vector<string>& CallLog() { return State().log; }
void ClearCallLog() { State().log.clear(); }

void SwitchTo(int peer) {
    eState& s = State();
    // Switching to the peer that is already current does nothing, so the hook runs only on a real
    // change.
    if (peer < 0 || peer >= Peers() || peer == s.current) return;
    // The live generator must be saved before it is overwritten, or the leaving peer would later
    // resume from an old state.
    s.generators[static_cast<std::size_t>(s.current)] = xRnd::synced;
    xRnd::synced = s.generators[static_cast<std::size_t>(peer)];
    s.current = peer;
    if (s.onSwitch) s.onSwitch(peer);
}

void CopyGenerator(int from, int to) {
    eState& s = State();
    if (from < 0 || to < 0 || from >= Peers() || to >= Peers() || from == to) return;
    // Saved first because the source may be the current peer, whose slot is stale.
    s.generators[static_cast<std::size_t>(s.current)] = xRnd::synced;
    s.generators[static_cast<std::size_t>(to)] = s.generators[static_cast<std::size_t>(from)];
    // Reloaded because the target may be the current peer; otherwise this puts back the same
    // state.
    xRnd::synced = s.generators[static_cast<std::size_t>(s.current)];
}

void Log(string line) { State().log.push_back(std::move(line)); }
void RecordWire(const string& bytes) { State().wire.push_back(bytes); }

void Reset() {
    ActionQueue::Clear();
    // Drops the hook without calling it and leaves xRnd::synced as it is; peer 0's new slot is
    // filled at the next switch away.
    State() = eState();
    Library::Reset();
}

}  // namespace Game::Multiplayer::Loopback
