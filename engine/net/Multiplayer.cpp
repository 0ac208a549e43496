/*
 * Carries out the game's multiplayer calls for whichever peer is current, using the sessions and
 * peer records that Library holds. A peer must call Init before it can create or join a session.
 * Members send their requests to the session's host as messages, while host-only calls change the
 * session directly. Results come back as replies, which Update delivers before it runs queued
 * actions and decides how much time the game may advance. When a transport is set, it is asked as
 * well, so that hosts and clients in other processes can take part.
 */
#include "engine/net/Multiplayer.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/io/MemoryStream.h"
#include "engine/net/ActionQueue.h"
#include "engine/net/Competition.h"
#include "engine/net/Library.h"
#include "engine/net/Loopback.h"
#include "engine/net/SessionLeft.h"
#include "engine/net/Transport.h"
#include "engine/platform/Guid.h"

namespace Game::Multiplayer {

namespace {

using Library::Current;
using Library::eMember;
using Library::eSession;
using Library::Log;
using Library::Peer;

// The answer changes while Update runs each peer in turn, so the same call can act for different
// peers within one frame.
int Me() { return Loopback::CurrentPeer(); }


// Online sessions are shown only to peers with the online lobby open, LAN sessions only to those
// with the LAN lobby open; a peer may have both open.
bool Browsing(const Library::ePeer& peer, const eSession& session) {
    return session.online ? peer.onlineLobby : peer.lanLobby;
}

// The hosts tell every browsing peer what their sessions are now.
void Announce(const eSession& session) {
    for (int peer = 0; peer < Loopback::Peers(); ++peer)
        if (peer != session.hostPeer && Browsing(Peer(peer), session)) Library::Send(session.hostPeer, peer, Library::CardMessage(session));
}

bool CreateSession(const char* call, const GameSessionCard& given, bool online) {
    Log(format("%1%(%2%)", call, given.name).str());
    if (!Current().initialized) {
        Library::ConnectionMessage(Me(), "The multiplayer library is not initialised");
        return false;
    }
    string error;
    // The card is checked before the old session is left, so a refused card costs the peer
    // nothing.
    if (!CheckCard(given, error)) {
        Library::ConnectionMessage(Me(), "The session cannot be created: " + error);
        return false;
    }
    if (Library::CurrentSession()) LeaveSession();
    GameSessionCard card = given;
    // An id is made only when the card brings none. RPC_S_UUID_NO_ADDRESS is the one result
    // treated as failure.
    if (card.id == InvalidTransferSessionID() && xPlatform::CreateGuid(card.id) == xPlatform::RPC_S_UUID_NO_ADDRESS) {
        Library::ConnectionMessage(Me(), "Cannot create UID for the session");
        return false;
    }
    if (Library::FindSession(card.id)) {
        Library::ConnectionMessage(Me(), "A session with this id exists");
        return false;
    }
    eSession& session = Library::NewSession(card, online, Me());
    Library::ReadSessionKingdoms(session);
    // The host is a member like the others, entered first with the fixed id HOST_CLIENT, so loops
    // over the members reach it too.
    eMember host;
    host.client.id = HOST_CLIENT;
    host.client.Name = Current().name;
    host.client.networkHandle = 0x1000;
    host.peer = Me();
    session.members.push_back(host);
    // The peer's record must name the session and the client id, because later calls find the
    // session through the current peer.
    Current().session = card.id;
    Current().clientId = HOST_CLIENT;
    Library::Reply(Me(), EV_SESSION_LOBBY_CLIENT);
    Announce(session);
    return true;
}

bool JoinSession(const char* call, const GUID& id, const string& password) {
    Log(format("%1%(%2%)", call, GUIDToStr(id)).str());  // the password is not written down
    if (!Current().initialized) {
        Library::ConnectionMessage(Me(), "The multiplayer library is not initialised");
        return false;
    }
    eSession* session = Library::FindSession(id);
    // A session found through the transport is hosted in another process.
    const int remoteHost = !session && CurrentTransport() ? CurrentTransport()->HostOf(id) : -1;
    // Refused when neither this process nor the transport knows a host for the id, or when the
    // peer hosts the session itself.
    if ((!session && remoteHost < 0) || (session && session->hostPeer == Me())) {
        Library::ConnectionMessage(Me(), "The session is not available");
        return false;
    }
    if (Library::CurrentSession()) LeaveSession();
    PeerMessage join;
    join.kind = PeerMessage::eKind::Join;
    join.name = Current().name;
    join.password = password;
    // The result is that of sending the request. Nothing here makes the peer a member; that is
    // left to the handling of the Join message.
    const bool sent = Library::Send(Me(), session ? session->hostPeer : remoteHost, join);
    // Only a session in this process can be announced from here; for a remote one there is just
    // the host's number.
    if (sent && session) Announce(*session);
    return sent;
}

// A request of this peer to its session's host.
bool ToHost(const PeerMessage& message) {
    eSession* session = Library::CurrentSession();
    if (!session) return false;
    return Library::Send(Me(), session->hostPeer, message);
}

// Gives null unless the current peer is the host, which is how the host-only calls below turn away
// other members.
eSession* HostedSession() {
    eSession* session = Library::CurrentSession();
    return session && session->hostPeer == Me() ? session : nullptr;
}

// A meeting point for all members: each call marks its peer as waiting, and the last one releases
// everybody. With three peers the first two calls return quietly, and the third clears the marks
// and sends EV_DONE to all. A transport whose Wait returns true takes over the whole wait.
void WaitClients(const char* call) {
    Log(string(call) + "()");
    if (CurrentTransport() && CurrentTransport()->Wait()) return;
    eSession* session = Library::CurrentSession();
    if (!session) return;
    if (eMember* me = Library::MemberOfPeer(*session, Me())) me->waiting = true;
    // Clients without a peer never call this, so waiting for them would hold the session for good.
    for (const eMember& member : session->members)
        if (member.peer >= 0 && !member.waiting) return;
    // Cleared before the release so that the next wait starts from nothing.
    for (eMember& member : session->members) member.waiting = false;
    Library::ReplyAll(*session, EV_DONE, {});
}

void ActivateLobby(const char* call, bool online, bool on) {
    Log(format("%1%(%2%)", call, on ? "true" : "false").str());
    (online ? Current().onlineLobby : Current().lanLobby) = on;
    // Sessions that already exist are fetched at once, since otherwise the peer would hear of them
    // only at their next announcement. Closing the lobby keeps the list found so far.
    if (on) LobbyRefreshSessions();
}

void AtlasLog(const string& line) { Log(line); }

}  // namespace

bool Init(const string& profileName, const eCRC& moduleChecksum, const string& resourceName, const string& fileName,
          const string& version, GameOptionsFactory* optionsFactory) {
    Log("Init(" + profileName + ", " + moduleChecksum.ToString() + ", " + resourceName + ", " + fileName + ", " + version + ")");
    Library::ePeer& me = Current();
    me.initialized = true;
    // A new start clears the note that a session was left.
    NoteSessionLeft(false);
    // A name given on the command line (tarvane --join ... --name NAME) is the player's in sessions.
    const string given = CurrentTransport() ? CurrentTransport()->PlayerName() : string();
    me.name = given.empty() ? profileName : given;
    me.version = version;
    me.factory = optionsFactory;
    return true;
}

bool Initialized() { return Current().initialized; }

void Done() {
    Log("Done()");
    // Left while the record still names the session. Name, version and options factory stay in the
    // record until the next Init.
    if (Library::CurrentSession()) LeaveSession();
    Library::ePeer& me = Current();
    me.initialized = false;
    me.lanLobby = me.onlineLobby = me.online = false;
    me.found.clear();
    me.options.reset();
}

// Returns the milliseconds the game may advance. Messages are received first and replies delivered
// next, even while the game is paused or held, so that a session can still change or end. Queued
// actions run only if time is granted; otherwise they wait for a later frame.
int Update(int ms, int) {
    Transport* transport = CurrentTransport();
    if (transport) transport->Receive();
    Library::Deliver();
    // Without the library there is nothing to wait for: actions run at once and the frame gets all
    // it asked for.
    if (!Initialized()) {
        ActionQueue::Flush();
        return ms;
    }
    // A session's pause holds every peer alike.
    if (GamePaused()) return 0;
    // A negative gate means that the transport sets no limit.
    const int gate = transport ? transport->Gate(ms) : -1;
    // The gate comes first, then a scripted grant, then the time asked for. With ms 50, no gate
    // and a grant of 20 the result is 20; a gate of 0 gives 0 whatever the grant.
    const int granted = gate >= 0 ? gate : Loopback::HasGrant() ? Loopback::Grant() : ms;
    if (granted > 0) ActionQueue::Flush();
    return granted;
}

void UpdateInQuant() {}

void SetManagerOperationForLevelLoading(int mode) {
    Log(format("SetManagerOperationForLevelLoading(%1%)", mode).str());
    Current().managerOperation = mode;
}

int ManagerOperationForLevelLoading() { return Current().managerOperation; }

bool LanCreateSession(const GameSessionCard& card) { return CreateSession("LanCreateSession", card, false); }
bool GameSpyCreateSession(const GameSessionCard& card) { return CreateSession("GameSpyCreateSession", card, true); }
bool LanJoinSession(const GUID& session, const string& password) { return JoinSession("LanJoinSession", session, password); }
bool GameSpyJoinSession(const GUID& session, const string& password) {
    return JoinSession("GameSpyJoinSession", session, password);
}

// For the host this ends the session for everyone; another member only sends a Leave message.
// During a batch of actions the call is put off and runs again for the same peer afterwards, and
// only that second run is logged.
void LeaveSession() {
    if (ActionQueue::Executing()) {
        // Left during a step every peer executes: the others take the same step in the same session.
        ActionQueue::AfterBatch(Me(), [] { LeaveSession(); });
        return;
    }
    Log("LeaveSession()");
    eSession* session = Library::CurrentSession();
    if (!session) return;
    if (session->hostPeer == Me()) {
        Library::EndSession(session->card.id);
        return;
    }
    PeerMessage leave;
    leave.kind = PeerMessage::eKind::Leave;
    // Read before sending, because handling the Leave may change the session that the pointer
    // refers to.
    const int host = session->hostPeer;
    Library::Send(Me(), host, leave);
    // The session is looked up afresh through the host's record, and is announced only if it still
    // exists.
    if (eSession* still = Library::FindSession(Peer(host).session)) Announce(*still);
}

void DestroySession() {
    Log("DestroySession()");
    // Does nothing for a member that is not the host, unlike LeaveSession.
    if (eSession* session = HostedSession()) Library::EndSession(session->card.id);
}

void LanWaitClientsServer() { WaitClients("LanWaitClientsServer"); }
void LanWaitClientsClient() { WaitClients("LanWaitClientsClient"); }
void GameSpyWaitClientsServer() { WaitClients("GameSpyWaitClientsServer"); }
void GameSpyWaitClientsClient() { WaitClients("GameSpyWaitClientsClient"); }

void LanActivateLobbyServices(bool on) { ActivateLobby("LanActivateLobbyServices", false, on); }
void GameSpyActivateLobbyServices(bool on) { ActivateLobby("GameSpyActivateLobbyServices", true, on); }

void LobbyRefreshSessions() {
    Log("LobbyRefreshSessions()");
    // The transport is asked for sessions in other processes; the loop below covers those in this
    // one.
    if (CurrentTransport()) CurrentTransport()->RefreshSessions();
    const Library::ePeer& me = Current();
    // Each card is sent in the name of its host, so it reaches the peer the same way as an
    // announcement. The peer's own session is left out.
    for (const auto& [id, session] : Library::Sessions())
        if (session.hostPeer != Me() && Browsing(me, session)) Library::Send(session.hostPeer, Me(), Library::CardMessage(session));
}

std::map<GUID, FoundSession> GetFoundSessions() { return Current().found; }

bool SessionHasPassword(const GUID& session) {
    const auto& found = Current().found;
    auto it = found.find(session);
    // A session that was not found counts as having no password.
    return it != found.end() && (it->second.status & SESSION_PASSWORD) != 0;
}

bool GetCurrentSessionCard(GameSessionCard& card) {
    const eSession* session = Library::CurrentSession();
    if (!session) return false;
    card = session->card;
    // Only the host sees the password; other members get the card without it.
    if (session->hostPeer != Me()) card.password.clear();
    return true;
}

std::vector<SessionClient> GetSessionClients() {
    std::vector<SessionClient> clients;
    if (const eSession* session = Library::CurrentSession())
        for (const eMember& member : session->members) clients.push_back(member.client);
    return clients;
}

// Accepts either number, so a scripted client can be found by id 5 or by handle 0x1005. The
// pointer leads into the session's member list and must not be kept across a join, a leave or a
// disconnection; GetSessionClients gives copies instead.
const SessionClient* GetSessionClient(uint32_t idOrHandle) {
    eSession* session = Library::CurrentSession();
    if (!session) return nullptr;
    for (const eMember& member : session->members)
        if (member.client.id == idOrHandle || member.client.networkHandle == idOrHandle) return &member.client;
    return nullptr;
}

bool SetClientsTeam(uint32_t client, int team) {
    Log(format("SetClientsTeam(%1%, %2%)", client, team).str());
    eSession* session = HostedSession();
    // Teams are the lobby's: the running game keeps those it started with.
    if (!session || session->started) return false;
    eMember* member = Library::FindMember(*session, client);
    // Teams count from 1 to MAX_PLAYERS; 0 is refused.
    if (!member || team < 1 || team > MAX_PLAYERS) return false;
    // Readiness was given for the team held before.
    if (member->client.Team != team) member->client.Ready = false;
    member->client.Team = team;
    return true;
}

bool SetCurrentSessionCompetitionMode(int mode) {
    Log(format("SetCurrentSessionCompetitionMode(%1%)", mode).str());
    eSession* session = Library::CurrentSession();
    if (!session || mode < 0 || mode > 3) return false;
    session->card.competitionMode = mode;
    return true;
}

// The session is asked first, so an id left in the peer's record is not reported outside a
// session.
uint32_t MySessionClientID() { return Library::CurrentSession() ? Current().clientId : NO_CLIENT; }

string MyMultiplayerName() { return Current().name; }

string ClientKingdom() { return Loopback::ClientKingdomOf(Me()); }

// Lists each kingdom once, in member order, leaving out players who have not chosen: A, none, B, A
// gives A, B. Outside a session it goes through all peers of the process.
std::vector<string> PlayingKingdoms() {
    std::vector<string> kingdoms;
    const auto add = [&](const string& kingdom) {
        if (!kingdom.empty() && std::find(kingdoms.begin(), kingdoms.end(), kingdom) == kingdoms.end()) kingdoms.push_back(kingdom);
    };
    if (const eSession* session = Library::CurrentSession()) {
        // A running game keeps the list it started with, so a player who leaves does not change
        // it.
        if (session->started && !session->startKingdoms.empty()) return session->startKingdoms;
        for (const eMember& member : session->members) add(member.client.kingdom);
    } else {
        for (int peer = 0; peer < Loopback::Peers(); ++peer) add(Loopback::ClientKingdomOf(peer));
    }
    return kingdoms;
}

bool SelectKingdom(const string& kingdom) {
    Log("SelectKingdom(" + kingdom + ")");
    PeerMessage message;
    message.kind = PeerMessage::eKind::Kingdom;
    message.name = kingdom;
    // Nothing is changed here: the choice goes to the host as a request, and true does not by
    // itself mean that the kingdom was set.
    return ToHost(message);
}

void ClientReadyToStartGame() {
    Log("ClientReadyToStartGame()");
    PeerMessage message;
    message.kind = PeerMessage::eKind::Ready;
    ToHost(message);
}

// Starts the hosted session once; later calls return false. The options are stored to bytes and
// loaded again for each peer, so that every peer owns its own object and none shares the caller's.
// The start event goes out only after seeds and options are in place.
bool StartMultiplayerGame(GameOptions* options) {
    Log("StartMultiplayerGame()");
    eSession* session = HostedSession();
    if (!session || session->started) return false;
    string bytes;
    if (options) {
        xIo::eMemoryStream stream(64);
        options->Store(stream);
        bytes = stream.Take();
    }
    // From here on SetClientsTeam refuses changes and a second start fails.
    session->started = true;
    for (const eMember& member : session->members) {
        // A client without a peer has no generator or options to set.
        if (member.peer < 0) continue;
        // One seed for the game: every peer's synchronised generator takes the host's.
        Loopback::CopyGenerator(session->hostPeer, member.peer);
        Library::ePeer& peer = Peer(member.peer);
        // Old options are always dropped, so a peer without a factory, or a start without options,
        // ends up with none.
        peer.options.reset(peer.factory && options ? peer.factory->Create() : nullptr);
        if (peer.options) {
            // A new stream for each peer, so that each load begins at the first byte.
            xIo::eBufferStream stream(bytes);
            peer.options->Load(stream);
        }
    }
    // The clients in other processes take the seed and the options from the host's own.
    if (CurrentTransport()) CurrentTransport()->Started(bytes);
    Library::ReplyAll(*session, EV_START_MULTIPLAYER_GAME, {});
    Library::ReplyAll(*session, EV_DONE, {});
    // Sent after the start so that browsing peers get the session's card anew.
    Announce(*session);
    return true;
}

// The peer's record owns the object: the next start replaces it and Done frees it, so the pointer
// must not be kept beyond either.
GameOptions* CurrentGameOptions() { return Current().options.get(); }

void PauseGame(bool paused) {
    Log(format("PauseGame(%1%)", paused ? "true" : "false").str());
    // Only the host can pause; a call from another member is logged and changes nothing.
    if (eSession* session = HostedSession()) session->paused = paused;
}

bool GamePaused() {
    const eSession* session = Library::CurrentSession();
    return session && session->paused;
}

void DisconnectClient(uint32_t client) {
    Log(format("DisconnectClient(%1%)", client).str());
    eSession* session = HostedSession();
    // The host cannot remove itself this way; it ends the session with LeaveSession or
    // DestroySession.
    eMember* member = session && client != HOST_CLIENT ? Library::FindMember(*session, client) : nullptr;
    if (!member) return;
    // Copied before the erase, after which the member pointer no longer refers to this client.
    const int peer = member->peer;
    // The pointer's distance from the start of the vector is its index: the third member gives 2.
    session->members.erase(session->members.begin() + (member - session->members.data()));
    if (peer >= 0) {
        // The removed peer must forget the session, or its later calls would still look for it.
        Peer(peer).session = GUID{};
        Peer(peer).clientId = NO_CLIENT;
        Library::ConnectionMessage(peer, "Disconnected by the host");
    }
    // Passed as a function that makes new event data on each call, since one unique_ptr cannot
    // serve several receivers.
    Library::ReplyAll(*session, EV_CLIENT_LEFT, [client] { return std::make_unique<ClientIdEventData>(client); });
    Announce(*session);
}

void ChatMessage(const string& text) {
    Log("ChatMessage(" + text + ")");
    PeerMessage message;
    message.kind = PeerMessage::eKind::Chat;
    message.text = text;
    // Outside a session the text is logged but sent to nobody.
    ToHost(message);
}

bool InitGameSpy(const string& gameName, const string& gameKey, int productId, const string& email, const string&,
                 int flag, const std::vector<string>& statKeys, int count) {
    string keys;
    // The keys are joined with spaces for the log line: wins and losses become "wins losses".
    for (const string& key : statKeys) keys += (keys.empty() ? "" : " ") + key;
    // Neither the key nor the password is written down.
    Log(format("InitGameSpy(%1%, <key>, %2%, %3%, <password>, %4%, [%5%], %6%)", gameName, productId, email, flag, keys, count).str());
    if (!Current().initialized) {
        Library::ConnectionMessage(Me(), "The multiplayer library is not initialised");
        return false;
    }
    // A wrong key leaves the online flag as it was and is answered with a connection message, not
    // the login event.
    if (gameKey != Loopback::OnlineKey()) {
        Library::ConnectionMessage(Me(), "The online service refused the game key");
        return false;
    }
    Current().online = true;
    Library::Reply(Me(), EV_ONLINE_LOGIN);
    return true;
}

void DeinitGameSpy() {
    Log("DeinitGameSpy()");
    Current().online = false;
    // The online lobby closes with the service, while the LAN lobby and a current session are left
    // alone.
    Current().onlineLobby = false;
}

int GameSpyCompetitionRule() { return Loopback::CompetitionRule(); }

// The report calls only write log lines, in the order they are made; no report is built or kept
// here.
void GameSpyCreateAtlasReport(int results, int teams) { AtlasLog(format("GameSpyCreateAtlasReport(%1%, %2%)", results, teams).str()); }
void GameSpyAtlasReportBeginGlobalData() { AtlasLog("GameSpyAtlasReportBeginGlobalData()"); }
void GameSpyAtlasReportBeginPlayerData() { AtlasLog("GameSpyAtlasReportBeginPlayerData()"); }
void GameSpyAtlasReportNewPlayer(uint32_t client, bool lost) {
    AtlasLog(format("GameSpyAtlasReportNewPlayer(%1%, %2%)", client, lost ? "true" : "false").str());
}
// Converted to int so that the byte is logged as a number and not as a character. The type word in
// each line tells which overload was called.
void GameSpyAtlasReportKey(int key, uint8_t value) { AtlasLog(format("GameSpyAtlasReportKey(%1%, byte %2%)", key, int(value)).str()); }
void GameSpyAtlasReportKey(int key, const string& value) { AtlasLog(format("GameSpyAtlasReportKey(%1%, string %2%)", key, value).str()); }
void GameSpyAtlasReportKey(int key, int32_t value) { AtlasLog(format("GameSpyAtlasReportKey(%1%, int32 %2%)", key, value).str()); }
void GameSpyAtlasReportKey(int key, int64_t value) { AtlasLog(format("GameSpyAtlasReportKey(%1%, int64 %2%)", key, value).str()); }
void GameSpyAtlasReportBeginTeamData() { AtlasLog("GameSpyAtlasReportBeginTeamData()"); }
void GameSpyAtlasReportNewTeam(int team, bool lost) {
    AtlasLog(format("GameSpyAtlasReportNewTeam(%1%, %2%)", team, lost ? "true" : "false").str());
}
bool GameSpySubmitAtlasReport() {
    AtlasLog("GameSpySubmitAtlasReport()");
    // Reports whether the peer is logged in to the online service.
    return Current().online;
}

void GameSpyGetMyStats(const string& table, const std::vector<string>& keys, int count) {
    Log(format("GameSpyGetMyStats(%1%, %2% keys, %3%)", table, keys.size(), count).str());
    // An offline peer gets no reply at all, so a caller must not count on the event.
    if (!Current().online) return;
    // The keys do not filter the answer: all records set for the peer are returned under its own
    // name.
    Library::Reply(Me(), EV_MY_STATS, std::make_unique<StatsEventData>(Current().name, Current().stats));
}

}  // namespace Game::Multiplayer
