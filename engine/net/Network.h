#pragma once
// The network transport (Transport.h) over ENet, Debian's reliable-UDP library: one process is
// the host of a session (`tarvane --host [ADDRESS:]PORT`), others join it (`--join HOST:PORT
// --name NAME`). Two channels, both reliable and ordered: 0 carries the session (messages,
// replies, the session's record, the start, the waits, the world hashes), 1 the user actions of
// the lock-step. The host is the hub: it takes every client's requests, keeps the session's one
// record, sends each client its view of it after every change and relays each client's steps to
// the others. Every packet is read by NetPacket.h and bounded there; a peer whose packet does not
// read, or that sends what its side never sends, is dropped with the reason.
//
// The game's course over the network, as the library's replies drive the game's states:
//   lobby     the client connects to its host once its LAN lobby is open, finds the host's
//             session (its card) and joins it by itself; kingdoms, readiness and chat go as
//             session messages. The cards go with the host's connection: no join goes to a host
//             that is gone
//   start     the host's StartMultiplayerGame sends every client the seed, the options and the
//             kingdoms of its players then, which every peer's load makes players of
//   load      once the start's replies are delivered, each peer's library loads the session's
//             mission and sends the game evWaitUsers (7100037). A load blocks its peer, which
//             serves no connection meanwhile, for as long as its machine makes it take: from the
//             start to the lock-step every connection has the load's time-out (LOAD_TIMEOUT_MS,
//             ENet's too), so a peer slow to load, however starved of CPU, is waited for
//   wait      each peer's wait (LanWaitClients...) goes to the host; when every client waits the
//             host sends every peer 7100082 and the lock-step begins at step 0
//   play      a peer plays step s (one Update that grants its ms) only when it holds the user
//             actions of every client for s; when it plays s it sends its own actions for
//             s + DELAY_STEPS. Every peer runs the actions of a step in client order (the host's
//             first), each client's in the order issued, stamped with that client as sender.
//   lag       a peer held for LAG_MS by a client's missing step - or the host by a client that
//             has not loaded while the others wait - reports 7100080 {true, client}, and
//             {false, client} when it goes on; a client silent for TIMEOUT_MS (not loaded for
//             LOAD_TIMEOUT_MS), whose connection ENet finds dead, or whose port the system says
//             has closed (at once), leaves the session: 7100030 on the host and the other
//             clients, each naming it with the cause (Left), and the game goes on without it; a
//             client that loses its host gets 7100066 and its session ends. The host decides on a
//             client: another client held by that one's missing step alone waits for the host's
//             departure as long as its host answers, and drops only a host whose own step is
//             missing for TIMEOUT_MS. Each lag is a console line, each drop one on stderr.
//   depart    the players are fixed when the lock-step begins. A client that leaves the running
//             game (lost, dropped, or its {leave}) stops playing at the same step on every peer:
//             the host takes the first step from its own on for which it holds none of the
//             client's actions, runs the client's steps before it and none after, and announces
//             it to the others (Depart) on the channel of the steps, after every step of the
//             client it relayed. No peer can have played past that step without the client, and
//             each holds the client's steps before it. Each peer tells its player once, by the
//             name the lobby gave the leaver (SetDepartureListener). A client's {leave} travels
//             behind the steps it sent, so the host holds them all when it takes the leave.
//   leave     a peer that goes on purpose (Leave: the program got Ctrl-C or SIGTERM) sends the
//             library's leave - a client's {leave}, a host's end of its session - lets it go out
//             and closes its connections, waiting for them a bounded time: the others go on at
//             once instead of after the time-out. A load still under way then makes none of the
//             session's players (SessionLeft.h). A host closes every connection it has, joined
//             or not, its handshake done or under way, and one that did not take the goodbye in
//             time (a peer busy loading) gets it at once then: whatever the peer had not taken is
//             lost, the goodbye is not. The goodbye of a host that had a session says that the
//             session ended (eGoodbye), so each of its peers ends as its members do, whatever
//             ends the host (a signal, a wait it gave up, its last action). A client forces its
//             goodbye so too, unless its host has yet to read the client's last word (its {leave}
//             and last steps, or its Bye), which a forced goodbye would lose.
//   goodbye   a peer whose game stops says why (Bye) and disconnects; the host takes a client's
//             Bye as its departure at once, whether or not the disconnect follows.
//   idle      a connection to the host that is not in its session JOIN_MS after it could have
//             joined, counted while it is heard (SILENT_MS), is dropped, so connections that never
//             join cannot fill the places, while a joiner's own stretch without running is not
//             counted against it. A client connects only once it can ask to join, however slow its
//             program's start.
//   requests  each connection request takes one of the host's places (MAX_PLAYERS - 1) before
//             the handshake is done. A handshake not done JOIN_MS after the host saw it frees its
//             place; a source (address and port) has one handshake under way at a time, further
//             requests of it are ignored meanwhile, so requests that are never answered cannot
//             hold every place; and a requester for whom no place is free is told so at once
//             (eGoodbye::NoPlace: "the host has no free place"), not left to its resends.
//   timing    ENet's time-outs count a peer's silence (PEER_TIMEOUT_MS, 20 s, in the lobby and in
//             play), never a resend's wait: at every look a connection's round trip and each
//             resend's wait are kept within those of a link that answers (TimeConnection), whatever
//             a stretch of either peer made of them. A connection taken starts timed afresh.
//   turned away  a client in the lobby whose host ended the session (its leave: 7100066), turned
//             its join away (the reason as a connection message), dropped it (the reason with the
//             goodbye) or was lost has nothing more to wait for: LobbyEnd says why, at once. So
//             has one whose connection request the system refused (nothing listens at that address: at once) or
//             no host answered (ENet's own limit, 30 s), and one whose host's port the system
//             says has closed since (its process ended without a goodbye: at once, in the game
//             too; in the lobby, however far ENet's resends of its request have backed off, by
//             ProbeHost); a host that is there but silent is waited for, ENet's time-out.
//   hashes    at the first step after each whole second of game time every peer hashes its world
//             (the map, mission and state a save holds: CRC-32 of their written text) and the
//             clients send theirs to the host, which compares. A difference stops the session on
//             every peer with a message naming the quant, and each peer writes the world it had
//             into its profile folder ("desync/<name>-quant<q>.sav") for comparison.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/net/NetPacket.h"
#include "engine/net/Transport.h"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;
typedef struct _ENetPacket ENetPacket;
typedef struct _ENetEvent ENetEvent;

namespace Game::Multiplayer {

class Network : public Transport {
public:
    static constexpr uint32_t DELAY_STEPS = 6;
    static constexpr int LAG_MS = 2000;
    static constexpr int TIMEOUT_MS = 30000;
    // How long a peer waits for another from the game's start to the lock-step: a mission's load
    // blocks its peer, which answers nothing meanwhile, and takes as long as its machine makes it
    // (a starved core stretches it tenfold and more). A peer that dies then is found after it.
    static constexpr int LOAD_TIMEOUT_MS = 300000;
    static constexpr int JOIN_MS = 5000;
    // A connection from which nothing came for longer than this is silent: its peer does not run
    // (starved of CPU, stopped). Its stretch is its own, not counted against it by the join window;
    // ENet's time-out counts its silence.
    static constexpr int SILENT_MS = 2000;
    // How long a joiner waits for its host to take its connection request, on its own clock.
    static constexpr int CONNECT_WAIT_MS = 30000;
    // How often a joiner before the game sends its host a datagram too short for any host to read
    // (ProbeHost), whatever its connection's state: a host whose port has closed is known then.
    static constexpr int PROBE_MS = 500;
    // The most of a stretch between two looks at the connections that ENet's clock counts: the
    // rest is this peer's own absence, not the others' silence (see Pump).
    static constexpr int STALL_MS = 1000;
    static constexpr int MAX_EVENTS_PER_PUMP = 256;
    static constexpr int HOST_PEER = 1;  // a client's number for its host
    // The longest a held peer blocks on its connections in one update: a packet ends the wait at
    // once, so the game loses no time, and a peer that waits for another costs next to no CPU.
    static constexpr int HELD_WAIT_MS = 15;
    // The longest Leave and the end of the transport wait for the peers to take the goodbye.
    static constexpr int LEAVE_WAIT_MS = 1000;
    // The longest a client's end waits for its last word (its {leave} and last steps, or its Bye)
    // to be acknowledged: on a link that loses datagrams it may take a resend or more, and only
    // this peer can make them - gone, its host would find it silent and lost, not departed.
    static constexpr int LAST_WORD_WAIT_MS = 5000;
    // What a host's goodbye tells the peers connected to it (the data of ENet's disconnect; a
    // peer that knows no other reads any as Plain).
    enum class eGoodbye : uint32_t { Plain = 0, SessionEnded = 1, NoPlace = 2 };
    // The handshakes one source (address and port) may have under way on a host at a time: an
    // ENet client has one per connection, and resends it as the same request.
    static constexpr int HANDSHAKES_PER_SOURCE = 1;

    // A player who left the running game, as the players are told: the name the lobby knew, the
    // client number and the first step played without the player.
    struct eDeparture {
        uint32_t client = 0;
        string name;
        uint32_t step = 0;
        // "multiplayer: the game goes on without NAME (client N) from step S"
        string Line() const;
    };
    using DepartureListener = std::function<void(const eDeparture&)>;

    enum class ePhase { Lobby, Started, Loaded, Waiting, Playing, Stopped };

    // Listens on the address ("" or "*": every address) and port; null with the reason when it
    // cannot.
    static std::unique_ptr<Network> Host(const string& address, uint16_t port, string name, string& error);
    // A joiner of the host at that address: it connects once its LAN lobby is open, and the
    // connection completes in the updates that follow. Where nothing listens at the address, or a
    // host does not answer within ENet's limit, the lobby ends ("no host answered at HOST:PORT").
    static std::unique_ptr<Network> Join(const string& address, uint16_t port, string name, string& error);
    // Parses "HOST:PORT" / "[ADDRESS:]PORT"; false for anything else.
    static bool ParseAddress(const string& text, bool portAlone, string& address, uint16_t& port);
    ~Network() override;

    bool IsHost() const { return m_hosting; }
    ePhase Phase() const { return m_phase; }
    // The steps played since the lock-step began.
    uint32_t Step() const { return m_step; }
    // Why the session stopped ("" while it has not).
    const string& StopReason() const { return m_stopReason; }
    // Why this client, before any game, has nothing more to wait for from its host ("" while it
    // has): the host ended the session, turned the join away, dropped this peer, or is gone.
    const string& LobbyEnd() const { return m_lobbyEnd; }
    // A joiner that has not connected to its host and has no LAN lobby open to connect from: it
    // cannot reach its host until its program opens one (then it connects at once).
    bool LobbyUnopened() const;
    // A joiner's host as the command line gave it, "HOST:PORT" ("" for a host).
    const string& HostAddress() const { return m_hostAddress; }
    // Whether the lobby's end was said on the console already, with its reason ("Lost the session:
    // <reason>"), as a stop always is ("The multiplayer game stops: <reason>"): a caller that
    // ends on it names only what failed then, so the reason is said once.
    bool LobbyEndSaid() const { return m_lobbyEndSaid; }
    // The hashes compared so far (the host) or sent (a client).
    int HashChecks() const { return m_hashChecks; }
    // The port the host listens on (the one given, or the system's choice for 0).
    uint16_t Port() const;
    // The lock-step stops before this step (the peers end a game at the same quant); 0: none.
    void SetStepLimit(uint32_t steps) { m_stepLimit = steps; }
    // True when every other client of the game has played `steps` steps too (its actions for the
    // step after them arrived), or has left before them.
    bool OthersReached(uint32_t steps) const;
    // True when every peer still in this peer's game holds all this peer sent it (acknowledged):
    // its steps, and the others' it relayed. A peer whose game ends on it leaves none behind.
    bool Delivered() const;
    // The folder the desync saves go to (default: "desync" in the profile folder).
    void SetSaveFolder(string folder) { m_saveFolder = std::move(folder); }
    // Called on this peer as each departure takes effect: when the host announces it, or when a
    // client hears the announcement.
    void SetDepartureListener(DepartureListener listener) { m_departureListener = std::move(listener); }
    // Leaves the session on purpose and closes the connections (see "leave" above); after it the
    // transport carries nothing more. Nothing is reported of the connections' end.
    void Leave(int waitMs = LEAVE_WAIT_MS);
    // Shorter time-outs for tests.
    void SetTimeouts(int lagMs, int timeoutMs);

    // The hash of this peer's world: CRC-32 of the written map, mission and state without the
    // blocks that are each peer's own (SharedWorld); `text` takes the whole written world.
    static uint32_t WorldHash(string* text = nullptr);
    // The written world without its top-level blocks "camera_serializer", "css_manager" and
    // "musicstorer" and without the "currentplayer" line of "player_manager": the camera (and the
    // one a cut scene gives back), which player a peer plays and its music are each peer's own.
    static string SharedWorld(const string& world);

    // Transport
    bool IsRemote(int peer) const override;
    bool SendMessage(int to, const string& bytes) override;
    void SendReply(int to, int id, const eEventData* data) override;
    void SendNote(int to, const string& text) override;
    void Started(const string& options) override;
    void Submit(uint32_t sender, string bytes) override;
    int HostOf(const GUID& session) const override;
    void RefreshSessions() override;
    bool Wait() override;
    string PlayerName() const override { return m_name; }
    void Receive() override;
    int Gate(int ms) override;

private:
    struct eRemote {
        ENetPeer* peer = nullptr;
        bool connected = false;
        // How long (real time, ms) the connection could have joined the hosted session and has
        // not, its peer heard meanwhile; -1 while it is in it or there is none.
        int64_t outsideMs = -1;
    };

    Network(ENetHost* host, bool hosting, string name);
    void Pump(int waitMs);
    // Every look at the connections and every send goes through these: ENet's clock does not see
    // the stretch since its last one beyond STALL_MS (SkipUnseen), and Looked notes its end.
    void SkipUnseen();
    void Looked();
    void Flush();
    // A joiner's connection request to its host.
    void ConnectToHost();
    // A joiner before the game: a datagram of one byte to its host every PROBE_MS. Where the host's
    // port has closed the system says so at once (m_refused), where ENet would learn it only from
    // its next resend, which backs off to 16 s while a connection request goes unanswered.
    void ProbeHost();
    void OnConnect(ENetPeer* peer);
    void OnDisconnect(ENetPeer* peer, uint32_t goodbye);
    void OnPacket(ENetPeer* peer, const ENetPacket& packet);
    void OnHostPacket(int from, const Net::ePacket& packet);
    void OnClientPacket(const Net::ePacket& packet);
    void Drop(int peer, const string& reason);
    void Lost(int peer, const string& reason);
    // The host: the clients whose port the system says has closed are noted (m_portsClosed), and
    // lost by DropClosedPorts once the socket holds nothing more of them to read.
    void TakeClosedPorts();
    void DropClosedPorts();
    // The host names a client's departure from its session, here and to the other clients.
    void NameDeparture(uint32_t client, const string& name, const string& cause, bool fault);
    // A client's host is gone: its session ends here as the library's loss of its server
    // (7100066), the game stops or the lobby ends. `fault`: not the host's own goodbye.
    void HostGone(const string& reason, bool fault);
    // A client in the lobby learns that its host will take it no further; the first reason stays.
    void EndLobby(const string& reason);
    // False when the packet could not be queued (no connection, or one that is closing).
    bool SendPacket(int to, int channel, const Net::ePacket& packet);
    void SendSnapshot(int to);
    void SendCard(int to);
    void ApplySnapshot(const Net::eSnapshot& snapshot);
    void CheckAllWaiting();
    void DropIdleConnections();
    // The host: a handshake under way JOIN_MS after this host first saw it frees its place,
    // telling the requester (NoPlace).
    void FreeLateHandshakes();
    // ENet's look at each datagram a host receives, before ENet reads it (Intercept): true when a
    // connection request is taken no further - a second one of its source while a handshake of it
    // is under way, or one for which no place is free (the requester is told so).
    static int Intercept(ENetHost* host, ENetEvent* event);
    bool RefuseRequest();
    void WaitForLoads();
    // The lag and time-out rules of a peer held by the clients in `missing` (`what` they have not
    // done, for the reports), dropped after `timeoutMs`: true while held.
    bool Held(const std::vector<uint32_t>& missing, const char* what, int timeoutMs);
    // Every connection gets ENet's time-outs of the load (from the game's start) or of play.
    void ConnectionTimeouts(bool loading);
    // ENet's timing of every connection starts afresh as the lock-step begins.
    void RestartConnectionClocks();
    // ENet's timing of a connection within the bounds of play: its round trip, and the wait for
    // each resend, at most that of a connection that answers (RESEND_MS); `restart`: what waits for
    // an acknowledgement counts from now, and no silence before.
    void TimeConnection(ENetPeer* peer, bool restart);
    void TakeTurn(uint32_t step, uint32_t client, std::vector<string> actions, int from);
    void BeginPlay();
    void AnnounceDepartures();
    void OnDepart(uint32_t client, uint32_t step);
    void Depart(uint32_t client, uint32_t step);
    // Asks every peer connected or connecting to close once what was sent to it is through and
    // waits up to `waitMs` for them to agree; a host then closes the rest at once. The packets
    // that come meanwhile are not read.
    void CloseConnections(int waitMs);
    eGoodbye Goodbye() const;
    // The clients of the session (the host: those with a peer).
    std::vector<uint32_t> Expected() const;
    // The players whose actions step `step` runs, in client order.
    std::vector<uint32_t> PlayersAt(uint32_t step) const;
    uint32_t MyClient() const;
    void CheckHash(uint32_t quant);
    void CompareHashes(uint32_t quant);
    void Desync(uint32_t quant, const string& who);
    // The game stops for the reason, said once; `loadFailed`: the mission did not load (a loader's
    // failure, kept in the error log too).
    void Stop(const string& reason, bool loadFailed = false);
    int PeerNumber(ENetPeer* peer) const;
    ENetPeer* PeerOf(int number) const;

    ENetHost* m_host = nullptr;
    bool m_hosting = false;
    string m_name;
    std::map<int, eRemote> m_remotes;  // by peer number
    string m_hostAddress;              // a client: its host's "HOST:PORT", as the command line gave it
    uint32_t m_hostIp = 0;             // a client: the same, resolved (ENet's address)
    uint16_t m_hostPort = 0;
    bool m_connectTried = false;       // a client: its connection request went out
    int64_t m_connectSince = -1;       // a client: when (real time, ms) it went out
    int64_t m_idleLook = -1;           // the host: when (real time, ms) the join windows were last counted
    int64_t m_lastProbe = -1;          // a client: when (real time, ms) ProbeHost last sent
    std::vector<std::pair<int, ENetPeer*>> m_portsClosed;  // the host: noted by TakeClosedPorts, by peer number
    // The host: each handshake under way (its ENet peer), with its request's id and when (real
    // time, ms) this host first saw it.
    struct eHandshake {
        uint32_t connectId = 0;
        int64_t since = 0;
    };
    std::map<ENetPeer*, eHandshake> m_handshakes;
    bool m_refused = false;            // a client: the system refused its connection request, or says its host's port closed
    bool m_lastWordSent = false;       // a client: its host has its {leave} or its Bye to read
    bool m_leaveSent = false;          // a client: it sent its host its {leave}
    int64_t m_lastLook = -1;           // when (real time, ms) ENet last looked at the connections or sent
    uint32_t m_lastLookEnet = 0;       // the same on ENet's clock
    ePhase m_phase = ePhase::Lobby;
    bool m_joinTried = false;
    bool m_hadSession = false;  // the host: it has had a session of its own
    bool m_left = false;        // Leave was called: the transport carries nothing more
    bool m_synchronised = false;
    string m_lastCard;
    uint32_t m_step = 0;
    uint32_t m_stepLimit = 0;
    std::vector<string> m_outbox;
    std::map<uint32_t, std::map<uint32_t, std::vector<string>>> m_turns;  // step -> client -> actions
    std::set<uint32_t> m_players;              // the clients of the lock-step, fixed as it begins
    std::map<uint32_t, uint32_t> m_departed;   // client -> the first step that runs without it
    std::map<uint32_t, string> m_playerNames;  // client -> its name in the lobby, as the lock-step began
    DepartureListener m_departureListener;
    std::set<uint32_t> m_lagging;
    int64_t m_heldSince = 0;  // real time, ms
    bool m_held = false;
    int m_lagMs = LAG_MS;
    int m_timeoutMs = TIMEOUT_MS;
    uint32_t m_hashedSecond = 0;
    std::map<uint32_t, uint32_t> m_ownHashes;                           // quant -> hash
    std::map<uint32_t, std::map<uint32_t, uint32_t>> m_clientHashes;    // quant -> client -> hash (host)
    int m_hashChecks = 0;
    static constexpr std::size_t KEPT_WORLDS = 4;
    std::map<uint32_t, string> m_hashedWorlds;  // quant -> the world hashed then
    string m_saveFolder;
    string m_stopReason;
    string m_lobbyEnd;
    bool m_lobbyEndSaid = false;
};

}  // namespace Game::Multiplayer
