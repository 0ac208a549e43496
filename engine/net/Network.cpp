#include "engine/net/Network.h"

#include <enet/enet.h>
#include <enet/protocol.h>
#include <enet/time.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

#include <linux/errqueue.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "engine/core/CRC.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/HRTime.h"
#include "engine/core/QuantClock.h"
#include "engine/core/Random.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Sdl/StoreText.h"
#include "engine/net/ActionQueue.h"
#include "engine/net/Library.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/PeerMessage.h"
#include "engine/net/Replies.h"
#include "engine/net/SessionLeft.h"
#include "engine/platform/AtomicFileWriter.h"
#include "engine/platform/ProfileFolder.h"
#include "engine/platform/TextCut.h"
#include "engine/scene/Location.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFiles.h"

namespace Game::Multiplayer {

namespace {

using Net::eKind;
using Net::ePacket;
using Net::ePayload;

constexpr int SESSION_CHANNEL = 0;
constexpr int ACTION_CHANNEL = 1;
constexpr int CHANNELS = 2;
// Bytes ENet may hold for one host before the whole reassembled packet is read. ENet takes a
// packet up to this size too: it would refuse a larger one without a word and keep the connection,
// so a packet over the reader's limit reaches the reader, which drops its sender with the reason.
constexpr std::size_t MAX_WAITING_BYTES = 1024 * 1024;
// The most bytes of actions in one step: the packet stays below the limit.
constexpr std::size_t TURN_BYTES = Net::MAX_PACKET_BYTES - 1024;
// How long the end of the transport waits for its goodbye to be taken: a courtesy, the program ends.
constexpr int GOODBYE_WAIT_MS = 200;
// A reason a peer gives, as this peer quotes it: whole, as the packet's reader bounds it already.
constexpr std::size_t PEER_REASON_BYTES = Net::MAX_TEXT_BYTES;
// ENet's time-out of a connection outside a load: a dead peer is found within seconds, but a busy
// one is not given up. Both of ENet's bounds alike: whatever the resends stand at, it counts the
// peer's silence (an acknowledgement ends it) from the first datagram that went unanswered.
constexpr enet_uint32 PEER_TIMEOUT_MS = 20000;
// ENet's timing of a connection in play at most: the round trip and its variance, and so the wait
// for a resend. A stretch in which one peer did not look at its connections reads on the other as
// a round trip as long as the stretch, and a datagram lost after it would wait for its resend as
// long as that round trip says, every later one on its channel behind it.
constexpr enet_uint32 ROUND_TRIP_MS = ENET_PEER_DEFAULT_ROUND_TRIP_TIME;
constexpr enet_uint32 RESEND_MS = ROUND_TRIP_MS + 4 * ROUND_TRIP_MS;

bool EnetReady() {
    static const bool ready = [] {
        if (enet_initialize() != 0) return false;
        std::atexit(enet_deinitialize);
        return true;
    }();
    return ready;
}

void NetReport(const string& text) { xConsole::eWriter(xConsole::MODE_ERROR) << text << xConsole::endl; }
void NetSay(const string& text) { xConsole::eWriter(xConsole::MODE_NORMAL) << text << xConsole::endl; }

// Real time, which tests replace: the lag and time-outs are waits of peers, never paced by the
// frames a peer plays (a held peer runs its frames on without playing).
int64_t NowMs() { return static_cast<int64_t>(eHRTimeImpl::ToMs(eHRTimeImpl::RealCurrent())); }

// Each host of this process by its ENet host: ENet's look at a received datagram (Intercept) names
// only the ENet host.
std::map<const ENetHost*, Network*>& Hosts() {
    static std::map<const ENetHost*, Network*> hosts;
    return hosts;
}

Library::eSession* HostedHere() {
    Library::eSession* session = Library::FindSession(Library::Peer(0).session);
    return session && session->hostPeer == 0 ? session : nullptr;
}

}  // namespace

Network::Network(ENetHost* host, bool hosting, string name) : m_host(host), m_hosting(hosting), m_name(std::move(name)) {
    m_host->maximumPacketSize = MAX_WAITING_BYTES;
    m_host->maximumWaitingData = MAX_WAITING_BYTES;
    if (!m_hosting) return;
    Hosts()[m_host] = this;
    m_host->intercept = &Network::Intercept;
}

Network::~Network() {
    if (!m_host) return;
    // A clean goodbye, so the peers do not wait for the time-out.
    CloseConnections(GOODBYE_WAIT_MS);
    Hosts().erase(m_host);
    enet_host_destroy(m_host);
}

Network::eGoodbye Network::Goodbye() const { return m_hosting && m_hadSession ? eGoodbye::SessionEnded : eGoodbye::Plain; }

void Network::CloseConnections(int waitMs) {
    const auto open = [](const ENetPeer& peer) {
        return peer.state != ENET_PEER_STATE_DISCONNECTED && peer.state != ENET_PEER_STATE_ZOMBIE;
    };
    const auto anyOpen = [&] { return std::any_of(m_host->peers, m_host->peers + m_host->peerCount, open); };
    // A peer dropped or told that the game stopped keeps the goodbye it was given.
    const auto goodbye = [this](const ENetPeer& peer) {
        return peer.state == ENET_PEER_STATE_DISCONNECT_LATER ? peer.eventData : static_cast<enet_uint32>(Goodbye());
    };
    // Every connection ENet holds, not only those of the records: a handshake under way ends
    // here too. Later: what is queued for a peer (a leave, the last steps) goes out before the
    // goodbye.
    for (std::size_t i = 0; i < m_host->peerCount; ++i)
        if (open(m_host->peers[i])) enet_peer_disconnect_later(&m_host->peers[i], goodbye(m_host->peers[i]));
    m_remotes.clear();
    Flush();
    // Real time: the peers answer as the network lets them, whatever clock the game reads. A
    // client whose last word is not yet acknowledged (its connection's goodbye still waits behind
    // it) waits for it longer, unless its host is gone - its port closed.
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::milliseconds(waitMs);
    const auto lastWordEnd = start + std::chrono::milliseconds(std::max(waitMs, LAST_WORD_WAIT_MS));
    const bool lastWord = !m_hosting && m_lastWordSent;
    const auto wordOnTheWay = [this] {
        return std::any_of(m_host->peers, m_host->peers + m_host->peerCount,
                           [](const ENetPeer& peer) { return peer.state == ENET_PEER_STATE_DISCONNECT_LATER; });
    };
    ENetEvent event;
    while (anyOpen()) {
        const auto until = lastWord && wordOnTheWay() ? lastWordEnd : end;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
        if (left <= 0) break;
        // The resends keep the bounds of play: ENet doubles a resend's wait inside one service.
        for (std::size_t i = 0; i < m_host->peerCount; ++i)
            if (open(m_host->peers[i])) TimeConnection(&m_host->peers[i], false);
        errno = 0;
        // A signal may cut a wait short (-1): the bound still holds.
        const int got = enet_host_service(m_host, &event, static_cast<enet_uint32>(std::min<long long>(left, HELD_WAIT_MS)));
        if (got < 0 && lastWord && errno == ECONNREFUSED) break;
        if (got <= 0) continue;
        if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        // A handshake that ended meanwhile.
        if (event.type == ENET_EVENT_TYPE_CONNECT) enet_peer_disconnect(event.peer, goodbye(*event.peer));
    }
    // A peer that has not taken everything by now (busy loading, or its handshake just begun) gets
    // the goodbye at once, without the rest, rather than wait for ENet's time-out after a silent
    // end: a host's rest is moot, the host being gone. A client's is not while it holds the
    // client's last word - its {leave} and last steps, or its Bye - which the host reads when it
    // looks again and takes as the client's departure: a goodbye forced now would lose it, as ENet
    // drops what a connection brought but was not yet read when its goodbye comes.
    if (!m_hosting && m_lastWordSent) return;
    for (std::size_t i = 0; i < m_host->peerCount; ++i)
        if (open(m_host->peers[i])) enet_peer_disconnect(&m_host->peers[i], goodbye(m_host->peers[i]));
    Flush();
}

void Network::Leave(int waitMs) {
    if (HostedHere()) m_hadSession = true;
    // The library's own leave: a client's {leave} to its host (SendMessage), a host's end of its
    // session with the replies that tell its clients so.
    if (Library::CurrentSession()) {
        LeaveSession();
        NoteSessionLeft(true);
        // Out of the session at once, without waiting for the host's word: the game's own
        // shut-down (Multiplayer::Done) finds nothing more to leave.
        Library::Peer(0).session = GUID{};
        Library::Peer(0).clientId = NO_CLIENT;
    }
    Library::Deliver();
    CloseConnections(waitMs);
    m_left = true;
    // Nothing more is played or announced here: the game is over for this peer, without a word.
    if (m_phase != ePhase::Lobby) {
        m_phase = ePhase::Stopped;
        m_stopReason = "this peer left the session";
    }
}

bool Network::ParseAddress(const string& text, bool portAlone, string& address, uint16_t& port) {
    const std::size_t colon = text.rfind(':');
    string host = colon == string::npos ? string() : text.substr(0, colon);
    const string number = colon == string::npos ? text : text.substr(colon + 1);
    if (colon == string::npos && !portAlone) return false;
    if (colon != string::npos && host.empty()) return false;
    if (number.empty() || number.size() > 5 || number.find_first_not_of("0123456789") != string::npos) return false;
    const unsigned long value = std::strtoul(number.c_str(), nullptr, 10);
    if (value > 65535) return false;
    address = host;
    port = static_cast<uint16_t>(value);
    return true;
}

std::unique_ptr<Network> Network::Host(const string& address, uint16_t port, string name, string& error) {
    if (!EnetReady()) {
        error = "the network library did not start";
        return nullptr;
    }
    ENetAddress bind;
    bind.host = ENET_HOST_ANY;
    bind.port = port;
    if (!address.empty() && address != "*" && enet_address_set_host(&bind, address.c_str()) != 0) {
        error = "unknown address \"" + address + "\"";
        return nullptr;
    }
    ENetHost* host = enet_host_create(&bind, MAX_PLAYERS - 1, CHANNELS, 0, 0);
    if (!host) {
        error = format("cannot listen on port %1%", port).str();
        return nullptr;
    }
    // A client's port that closed (its process ended without a goodbye: killed, or crashed) comes
    // back as the system's word on the next datagram to it; a socket that serves many peers hears
    // it only when asked to, with the address it concerns (TakeClosedPorts). A client that is
    // there but silent closes no port and is given the time-outs.
    const int receiveErrors = 1;
    setsockopt(host->socket, IPPROTO_IP, IP_RECVERR, &receiveErrors, sizeof receiveErrors);
    if (name.empty()) name = "Host";
    return std::unique_ptr<Network>(new Network(host, true, std::move(name)));
}

std::unique_ptr<Network> Network::Join(const string& address, uint16_t port, string name, string& error) {
    if (!EnetReady()) {
        error = "the network library did not start";
        return nullptr;
    }
    ENetAddress to;
    to.port = port;
    if (address.empty() || enet_address_set_host(&to, address.c_str()) != 0) {
        error = "unknown address \"" + address + "\"";
        return nullptr;
    }
    ENetHost* host = enet_host_create(nullptr, 1, CHANNELS, 0, 0);
    if (!host) {
        error = "cannot open a socket";
        return nullptr;
    }
    // The socket speaks to the host alone, so where nothing listens the system's refusal (the
    // port's "unreachable") reaches this peer at once, while a host that is there but slow to answer
    // is given ENet's own patience.
    if (enet_socket_connect(host->socket, &to) != 0) {
        enet_host_destroy(host);
        error = "cannot connect";
        return nullptr;
    }
    std::unique_ptr<Network> network(new Network(host, false, std::move(name)));
    network->m_hostIp = to.host;
    network->m_hostPort = to.port;
    network->m_hostAddress = format("%1%:%2%", address, port).str();
    return network;
}

void Network::ConnectToHost() {
    m_connectTried = true;
    m_connectSince = NowMs();
    ENetAddress to;
    to.host = m_hostIp;
    to.port = m_hostPort;
    ENetPeer* peer = enet_host_connect(m_host, &to, CHANNELS, 0);
    if (!peer) return EndLobby("cannot connect to " + m_hostAddress);
    peer->data = reinterpret_cast<void*>(static_cast<intptr_t>(HOST_PEER));
    m_remotes[HOST_PEER].peer = peer;
}

void Network::ProbeHost() {
    if (m_hosting || m_left || m_refused || m_phase != ePhase::Lobby || !m_remotes.count(HOST_PEER)) return;
    const int64_t now = NowMs();
    if (m_lastProbe >= 0 && now - m_lastProbe < PROBE_MS) return;
    m_lastProbe = now;
    // Shorter than any ENet header, so a host that is there reads nothing from it. The socket speaks
    // to the host alone: the refusal of an earlier datagram may be this send's own error.
    const char probe = 0;
    if (send(m_host->socket, &probe, sizeof probe, MSG_DONTWAIT | MSG_NOSIGNAL) < 0 && errno == ECONNREFUSED) m_refused = true;
}

bool Network::LobbyUnopened() const {
    if (m_hosting || m_connectTried) return false;
    const Library::ePeer& me = Library::Peer(0);
    return !(me.initialized && me.lanLobby);
}

uint16_t Network::Port() const {
    ENetAddress address{};
    if (enet_socket_get_address(m_host->socket, &address) != 0) return 0;
    return address.port;
}

void Network::SetTimeouts(int lagMs, int timeoutMs) {
    m_lagMs = lagMs;
    m_timeoutMs = timeoutMs;
}

int Network::PeerNumber(ENetPeer* peer) const { return static_cast<int>(reinterpret_cast<intptr_t>(peer->data)); }

ENetPeer* Network::PeerOf(int number) const {
    auto it = m_remotes.find(number);
    return it == m_remotes.end() || !it->second.connected ? nullptr : it->second.peer;
}

bool Network::IsRemote(int peer) const { return m_remotes.count(peer) != 0; }

// --- sending -------------------------------------------------------------------------------------

bool Network::SendPacket(int to, int channel, const ePacket& packet) {
    ENetPeer* peer = PeerOf(to);
    if (!peer) return false;
    const string bytes = Net::EncodePacket(packet);
    ENetPacket* out = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    if (!out) return false;
    if (enet_peer_send(peer, static_cast<enet_uint8>(channel), out) == 0) return true;
    enet_packet_destroy(out);
    return false;
}

bool Network::SendMessage(int to, const string& bytes) {
    PeerMessage message;
    string error;
    // A password would travel in the clear: it never leaves this process.
    const bool decoded = DecodePeerMessage(bytes, message, error);
    if (decoded && message.kind == PeerMessage::eKind::Join && !message.password.empty()) {
        Library::ConnectionMessage(0, "A session with a password cannot be joined over the network");
        return false;
    }
    if (!PeerOf(to)) {
        Library::ConnectionMessage(0, "The host cannot be reached");
        return false;
    }
    ePacket packet;
    packet.kind = eKind::Message;
    packet.text = bytes;
    // A leave goes behind the steps this peer sent, on their channel: the host holds every one of
    // them when it takes the leave, and the leaver's game ends where the leaver stopped.
    const bool leave = decoded && message.kind == PeerMessage::eKind::Leave;
    if (SendPacket(to, leave ? ACTION_CHANNEL : SESSION_CHANNEL, packet) && leave && !m_hosting) m_lastWordSent = m_leaveSent = true;
    return true;
}

void Network::SendSnapshot(int to) {
    ePacket packet;
    packet.kind = eKind::Snapshot;
    const Library::ePeer& peer = Library::Peer(to);
    if (const Library::eSession* session = Library::FindSession(peer.session)) {
        Net::eSnapshot& s = packet.snapshot;
        s.inSession = true;
        s.card = session->card;
        s.card.password.clear();
        s.started = session->started;
        s.paused = session->paused;
        s.you = peer.clientId;
        for (const Library::eMember& member : session->members) s.clients.push_back(member.client);
    }
    SendPacket(to, SESSION_CHANNEL, packet);
}

void Network::SendReply(int to, int id, const eEventData* data) {
    // The session as the peer sees it now comes first: the reply's handlers read it.
    SendSnapshot(to);
    ePacket packet;
    packet.kind = eKind::Reply;
    packet.replyId = id;
    if (const auto* client = dynamic_cast<const ClientEventData*>(data)) {
        packet.payload = ePayload::Client;
        packet.client = client->client;
    } else if (const auto* clientId = dynamic_cast<const ClientIdEventData*>(data)) {
        packet.payload = ePayload::ClientId;
        packet.clientId = clientId->clientId;
    } else if (const auto* chat = dynamic_cast<const ChatEventData*>(data)) {
        packet.payload = ePayload::Chat;
        packet.sender = chat->sender;
        packet.body = chat->text;
    } else if (const auto* kingdom = dynamic_cast<const KingdomTakenEventData*>(data)) {
        packet.payload = ePayload::Kingdom;
        packet.clientId = kingdom->clientId;
        packet.body = kingdom->kingdom;
    } else if (const auto* text = dynamic_cast<const ConnectionMessageData*>(data)) {
        packet.payload = ePayload::Text;
        packet.body = text->text.substr(0, Net::MAX_TEXT_BYTES);
    } else if (const auto* lag = dynamic_cast<const LagEventData*>(data)) {
        packet.payload = ePayload::Lag;
        packet.lag = lag->lag;
        packet.clientId = static_cast<uint32_t>(lag->clientId);
    }
    SendPacket(to, SESSION_CHANNEL, packet);
}

void Network::SendNote(int to, const string& text) {
    ePacket packet;
    packet.kind = eKind::Note;
    // A note over the packet's bound, or with a line break, is cut to what a client reads.
    packet.text = xPlatform::CutText(text, Net::MAX_TEXT_BYTES - 3);
    string why;
    if (!CheckText("note", packet.text, Net::MAX_TEXT_BYTES, true, why)) return;
    SendPacket(to, SESSION_CHANNEL, packet);
}

void Network::SendCard(int to) {
    const Library::eSession* session = HostedHere();
    if (!session) return;
    ePacket packet;
    packet.kind = eKind::Message;
    packet.text = EncodePeerMessage(Library::CardMessage(*session));
    SendPacket(to, SESSION_CHANNEL, packet);
}

void Network::Started(const string& options) {
    if (!m_hosting) return;
    Library::eSession* session = HostedHere();
    if (!session) return;
    ePacket packet;
    packet.kind = eKind::Start;
    packet.seedState = xRnd::synced.State();
    packet.seedCounter = xRnd::synced.Counter();
    packet.options = options.substr(0, Net::MAX_OPTIONS_BYTES);
    // The players as the game starts, on every peer alike: one who leaves during the loads leaves
    // the worlds as they loaded, whether a peer heard of it before its load or after.
    session->startKingdoms.clear();
    session->startKingdoms = PlayingKingdoms();
    packet.kingdoms = session->startKingdoms;
    for (const Library::eMember& member : session->members)
        if (IsRemote(member.peer)) SendPacket(member.peer, SESSION_CHANNEL, packet);
    m_phase = ePhase::Started;
    m_departed.clear();
    ConnectionTimeouts(true);
}

void Network::Submit(uint32_t sender, string bytes) {
    if (m_phase == ePhase::Lobby) {
        // Outside a running game the action is this peer's alone, as in single play.
        ActionQueue::Push(sender, std::move(bytes));
        return;
    }
    if (m_phase == ePhase::Stopped) return;  // the game holds for good: nothing more is played
    if (bytes.size() > Net::MAX_ACTION_BYTES) {
        xDebug::Error("Multiplayer", 0, format("a user action of %1% bytes is more than a step carries: refused", bytes.size()));
        return;
    }
    m_outbox.push_back(std::move(bytes));
}

int Network::HostOf(const GUID& session) const {
    if (m_hosting) return -1;
    const auto& found = Library::Peer(0).found;
    return found.count(session) ? HOST_PEER : -1;
}

void Network::RefreshSessions() {
    if (m_hosting) return;
    ePacket packet;
    packet.kind = eKind::Refresh;
    SendPacket(HOST_PEER, SESSION_CHANNEL, packet);
}

// --- receiving -----------------------------------------------------------------------------------

void Network::Receive() {
    Pump(0);
    if (!m_hosting) {
        const Library::ePeer& me = Library::Peer(0);
        // A joiner connects once its LAN lobby is open, ready to ask to join as soon as the host's
        // card comes: the host's join window counts from the connection, however long this
        // program took to get there.
        if (!m_connectTried && !m_left && me.initialized && me.lanLobby) ConnectToHost();
        ProbeHost();
        auto host = m_remotes.find(HOST_PEER);
        // A host that is there but does not answer (starved, stopped) is waited for so long by
        // this joiner's own clock, whenever ENet's next resend of the request would give up.
        if (host != m_remotes.end() && !host->second.connected && NowMs() - m_connectSince >= CONNECT_WAIT_MS) {
            enet_peer_reset(host->second.peer);
            m_remotes.erase(host);
            return HostGone("no host answered at " + m_hostAddress, false);
        }
        if (host != m_remotes.end() && m_refused) {
            const bool answered = host->second.connected;
            enet_peer_reset(host->second.peer);
            m_remotes.erase(host);
            if (!answered) return HostGone("no host answered at " + m_hostAddress, false);
            // Its port closed: the host's process ended without a goodbye (killed, or crashed).
            return HostGone("the host at " + m_hostAddress + " is gone: its port is closed", true);
        }
        // A client joins the first session its host announces, once its LAN lobby is open.
        if (!m_joinTried && me.initialized && me.lanLobby && !me.found.empty() && !Library::FindSession(me.session)) {
            m_joinTried = true;
            LanJoinSession(me.found.begin()->first, "");
        }
        return;
    }
    {
        // Peers that browse see the card as it is now.
        if (const Library::eSession* session = HostedHere()) {
            m_hadSession = true;
            const string card = EncodePeerMessage(Library::CardMessage(*session));
            if (card != m_lastCard) {
                m_lastCard = card;
                for (const auto& [number, remote] : m_remotes)
                    if (remote.connected && Library::Peer(number).session != session->card.id) SendCard(number);
            }
        } else {
            m_lastCard.clear();
        }
    }
    DropIdleConnections();
    FreeLateHandshakes();
}

void Network::DropIdleConnections() {
    const Library::eSession* session = HostedHere();
    const int64_t now = NowMs();
    const int64_t passed = m_idleLook < 0 ? 0 : now - m_idleLook;
    m_idleLook = now;
    const enet_uint32 enetNow = enet_time_get();
    std::vector<int> idle;
    for (auto& [number, remote] : m_remotes) {
        // Time counts from when there is a session to join: not while this host sets one up.
        if (!remote.connected || !session || Library::Peer(number).session == session->card.id) {
            remote.outsideMs = -1;
            continue;
        }
        if (remote.outsideMs < 0) remote.outsideMs = 0;
        // A joiner that does not run right after its connection (starved, or stopped) is not
        // turned away for its own stretch: only the time it is heard counts, ENet's time-out its
        // silence.
        else if (remote.peer->lastReceiveTime == 0 || ENET_TIME_DIFFERENCE(enetNow, remote.peer->lastReceiveTime) <= static_cast<enet_uint32>(SILENT_MS))
            remote.outsideMs += passed;
        if (remote.outsideMs >= JOIN_MS) idle.push_back(number);
    }
    for (int number : idle) Drop(number, format("no join within %1% ms", JOIN_MS).str());
}

void Network::FreeLateHandshakes() {
    const int64_t now = NowMs();
    std::map<ENetPeer*, eHandshake> seen;
    for (std::size_t i = 0; i < m_host->peerCount; ++i) {
        ENetPeer* peer = &m_host->peers[i];
        // The host waits on the requester alone: ENet has answered the request, the requester has
        // not acknowledged the answer.
        if (peer->state != ENET_PEER_STATE_ACKNOWLEDGING_CONNECT) continue;
        auto known = m_handshakes.find(peer);
        eHandshake handshake{peer->connectID, now};
        if (known != m_handshakes.end() && known->second.connectId == peer->connectID) handshake = known->second;
        if (now - handshake.since >= JOIN_MS) {
            // Told, and the place is free at once: ENet resets a peer whose handshake is under way.
            enet_peer_disconnect(peer, static_cast<enet_uint32>(eGoodbye::NoPlace));
            continue;
        }
        seen[peer] = handshake;
    }
    m_handshakes = std::move(seen);
}

int Network::Intercept(ENetHost* host, ENetEvent*) {
    auto network = Hosts().find(host);
    return network != Hosts().end() && network->second->RefuseRequest() ? 1 : 0;
}

bool Network::RefuseRequest() {
    // ENet's header (peer number and flags, the send time when flagged), then its first command:
    // big-endian fields. A connection request is addressed to no peer and comes alone.
    const uint8_t* data = m_host->receivedData;
    const std::size_t size = m_host->receivedDataLength;
    const auto u16 = [&](std::size_t at) { return static_cast<uint16_t>(data[at] << 8 | data[at + 1]); };
    if (size < 2) return false;
    const uint16_t header = u16(0);
    // ENet reads no compressed datagram on a host without a compressor: it is none of this look's.
    if (header & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) return false;
    if ((header & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK)) != ENET_PROTOCOL_MAXIMUM_PEER_ID) return false;
    const std::size_t command = header & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME ? 4 : 2;
    // The command's header (command, channel, sequence number), then the request's fields up to
    // its id: the requester's number for the connection (2 bytes), two session bytes, eight
    // 32-bit fields, the id.
    constexpr std::size_t PEER_AT = 4, ID_AT = 4 + 2 + 2 + 8 * 4;
    if (size < command + ID_AT + 4) return false;
    if ((data[command] & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_CONNECT) return false;
    const uint16_t requesterPeer = u16(command + PEER_AT);
    // ENet keeps the id as it came, in the datagram's byte order.
    uint32_t connectId = 0;
    std::memcpy(&connectId, data + command + ID_AT, sizeof connectId);
    const ENetAddress& from = m_host->receivedAddress;
    bool free = false;
    int handshakes = 0;
    for (std::size_t i = 0; i < m_host->peerCount; ++i) {
        const ENetPeer& peer = m_host->peers[i];
        if (peer.state == ENET_PEER_STATE_DISCONNECTED) {
            free = true;
            continue;
        }
        if (peer.address.host != from.host || peer.address.port != from.port) continue;
        // A resend of a request ENet holds already: ENet ignores it by itself.
        if (peer.connectID == connectId) return false;
        if (peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT) ++handshakes;
    }
    if (handshakes >= HANDSHAKES_PER_SOURCE) return true;
    if (free) return false;
    // ENet would drop it without a word, and the requester would resend it until its own limit.
    // Its connection is told at once (ENet's disconnect, unsequenced, addressed to the requester's
    // number for it): the goodbye NoPlace.
    const uint32_t goodbye = static_cast<uint32_t>(eGoodbye::NoPlace);
    const uint8_t reply[10] = {static_cast<uint8_t>(requesterPeer >> 8), static_cast<uint8_t>(requesterPeer),
                               static_cast<uint8_t>(int{ENET_PROTOCOL_COMMAND_DISCONNECT} | int{ENET_PROTOCOL_COMMAND_FLAG_UNSEQUENCED}), 0xFF, 0, 0,
                               static_cast<uint8_t>(goodbye >> 24), static_cast<uint8_t>(goodbye >> 16),
                               static_cast<uint8_t>(goodbye >> 8), static_cast<uint8_t>(goodbye)};
    ENetBuffer buffer;
    buffer.data = const_cast<uint8_t*>(reply);
    buffer.dataLength = sizeof reply;
    enet_socket_send(m_host->socket, &from, &buffer, 1);
    return true;
}

void Network::SkipUnseen() {
    // ENet judges its connections on its own clock before it reads what waits in the socket: after
    // a stretch in which this peer did not look (starved of CPU, or busy), the acknowledgements that
    // came meanwhile would be read only after every other peer had been found dead. The time this
    // peer did not look is not the others' silence: beyond a frame's worth, ENet's clock does not see
    // it. Both clocks must agree it passed (tests move one of them alone). The stretch counts from
    // ENet's last stamp, whatever made it (a look, a send): ENet takes no acknowledgement of a
    // datagram stamped later than its clock, so a clock moved back past a stamp would keep that
    // datagram unacknowledged until its resend - and one whose resend is far off (its time-out
    // grown through a peer's silence) would end a connection that answers.
    const int64_t now = NowMs();
    const enet_uint32 enetNow = enet_time_get();
    if (m_lastLook >= 0) {
        const int64_t unseen = std::min<int64_t>(now - m_lastLook, static_cast<int64_t>(static_cast<int32_t>(enetNow - m_lastLookEnet))) - STALL_MS;
        if (unseen > 0) {
            enet_time_set(enetNow - static_cast<enet_uint32>(unseen));
            // The weather of this peer's machine, not a fault: a console line (the log, --verbose).
            NetSay(format("this peer did not look at its connections for %1% ms", unseen + STALL_MS).str());
        }
    }
    // What the last look measured of a stretch of another peer, as of this peer's own, is no round
    // trip of the link: ENet's timing is kept within the bounds of play before ENet judges again.
    for (const auto& [number, remote] : m_remotes)
        if (remote.connected) TimeConnection(remote.peer, false);
}

void Network::TimeConnection(ENetPeer* peer, bool restart) {
    const enet_uint32 now = enet_time_get();
    peer->roundTripTime = std::min(peer->roundTripTime, ROUND_TRIP_MS);
    peer->roundTripTimeVariance = std::min(peer->roundTripTimeVariance, ROUND_TRIP_MS);
    peer->lowestRoundTripTime = std::min(peer->lowestRoundTripTime, peer->roundTripTime);
    peer->highestRoundTripTimeVariance = std::min(peer->highestRoundTripTimeVariance, peer->roundTripTimeVariance);
    const enet_uint32 timeout = peer->roundTripTime + 4 * peer->roundTripTimeVariance;
    // No silence before a restart counts after it.
    if (restart) peer->earliestTimeout = 0;
    bool due = false;
    enet_uint32 next = 0;
    for (ENetListIterator it = enet_list_begin(&peer->sentReliableCommands); it != enet_list_end(&peer->sentReliableCommands);
         it = enet_list_next(it)) {
        auto* command = reinterpret_cast<ENetOutgoingCommand*>(it);
        if (restart) {
            command->sentTime = now;
            command->roundTripTimeout = timeout;
            command->roundTripTimeoutLimit = peer->timeoutLimit * timeout;
        } else {
            command->roundTripTimeout = std::min(command->roundTripTimeout, RESEND_MS);
        }
        const enet_uint32 at = command->sentTime + command->roundTripTimeout;
        if (!due || ENET_TIME_LESS(at, next)) next = at;
        due = true;
    }
    // ENet looks at what waits for an acknowledgement no sooner than this.
    if (due && (restart || ENET_TIME_LESS(next, peer->nextTimeout))) peer->nextTimeout = next;
}

void Network::Looked() {
    m_lastLook = NowMs();
    m_lastLookEnet = enet_time_get();
}

void Network::Flush() {
    SkipUnseen();
    enet_host_flush(m_host);
    Looked();
}

void Network::Pump(int waitMs) {
    SkipUnseen();
    if (m_hosting) TakeClosedPorts();
    ENetEvent event;
    bool drained = false;
    for (int i = 0; i < MAX_EVENTS_PER_PUMP; ++i) {
        errno = 0;
        int got = enet_host_service(m_host, &event, 0);
        if (got == 0 && i == 0 && waitMs > 0) {
            // This peer waits on its socket itself, not inside ENet, which would judge its
            // connections on waking before it read what came: a stretch in the wait (the process
            // stopped, or starved) is this peer's own as any other, unseen by ENet's clock.
            Looked();
            enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE | ENET_SOCKET_WAIT_INTERRUPT;
            enet_socket_wait(m_host->socket, &condition, static_cast<enet_uint32>(waitMs));
            SkipUnseen();
            errno = 0;
            got = enet_host_service(m_host, &event, 0);
        }
        // A host's socket reports a client's closed port as the error of its next send or receive,
        // the client named in the socket's queue of errors: noted, the next look reads on.
        if (got < 0 && m_hosting && errno == ECONNREFUSED) {
            TakeClosedPorts();
            continue;
        }
        // A client's socket speaks to its host alone: an error before the host answered is the
        // system's word that nothing listens there. Once connected, the system says the same when
        // the host's port has closed since (ECONNREFUSED, read from the socket by ENet's next
        // send or receive after a datagram to the host came back unreachable): a host that is
        // still there, however silent, closes no port and is given ENet's time-out.
        if (got < 0 && !m_hosting && !m_remotes.empty() && (!m_remotes.begin()->second.connected || errno == ECONNREFUSED)) {
            m_refused = true;
            // The system's word comes before what still waits in the socket - a goodbye the host
            // sent before it ended, unread by a busy peer - which is read first: the error is
            // taken, the next look reads on.
            continue;
        }
        if (got <= 0) {
            drained = got == 0;
            break;
        }
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT: OnConnect(event.peer); break;
            case ENET_EVENT_TYPE_DISCONNECT: OnDisconnect(event.peer, event.data); break;
            case ENET_EVENT_TYPE_RECEIVE:
                OnPacket(event.peer, *event.packet);
                enet_packet_destroy(event.packet);
                break;
            case ENET_EVENT_TYPE_NONE: break;
        }
    }
    // The system's word on a closed port comes before what still waits in the socket - the goodbye
    // a client sent before it ended, unread by a host that did not look meanwhile (busy loading,
    // or starved): what the client said is its departure's cause, so the port's word counts only
    // once the socket holds nothing more.
    if (drained) DropClosedPorts();
    // The flush may be the send that reads the refusal.
    errno = 0;
    enet_host_flush(m_host);
    if (errno == ECONNREFUSED && !m_hosting && !m_remotes.empty()) m_refused = true;
    Looked();
}

void Network::TakeClosedPorts() {
    for (int i = 0; i < MAX_EVENTS_PER_PUMP; ++i) {
        char data[64];
        char control[512];
        sockaddr_in to{};
        iovec part{data, sizeof data};
        msghdr message{};
        message.msg_name = &to;
        message.msg_namelen = sizeof to;
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        if (recvmsg(m_host->socket, &message, MSG_ERRQUEUE | MSG_DONTWAIT) < 0) break;
        bool refused = false;
        for (cmsghdr* item = CMSG_FIRSTHDR(&message); item; item = CMSG_NXTHDR(&message, item))
            if (item->cmsg_level == IPPROTO_IP && item->cmsg_type == IP_RECVERR) {
                sock_extended_err error;
                std::memcpy(&error, CMSG_DATA(item), sizeof error);
                refused = error.ee_origin == SO_EE_ORIGIN_ICMP && error.ee_errno == ECONNREFUSED;
            }
        // The datagram's destination: the client whose port is closed.
        if (!refused || message.msg_namelen < sizeof to || to.sin_family != AF_INET) continue;
        for (const auto& [number, remote] : m_remotes) {
            const std::pair<int, ENetPeer*> noted{number, remote.peer};
            if (remote.peer->address.host == to.sin_addr.s_addr && remote.peer->address.port == ntohs(to.sin_port) &&
                std::find(m_portsClosed.begin(), m_portsClosed.end(), noted) == m_portsClosed.end())
                m_portsClosed.push_back(noted);
        }
    }
}

void Network::DropClosedPorts() {
    std::vector<std::pair<int, ENetPeer*>> closed;
    closed.swap(m_portsClosed);
    for (const auto& [number, peer] : closed) {
        auto remote = m_remotes.find(number);
        // Gone already (its goodbye read), or its number taken since by another connection.
        if (remote == m_remotes.end() || remote->second.peer != peer) continue;
        // Nothing answers there any more: no goodbye to wait for.
        enet_peer_reset(peer);
        m_remotes.erase(remote);
        Lost(number, "its port is closed");
    }
}

void Network::OnConnect(ENetPeer* peer) {
    // Joined or not, it is in no load of this peer's: the time-outs of play, timed afresh. How long
    // the request went unanswered (a host slow to answer) is no silence of the connection.
    enet_peer_timeout(peer, 0, PEER_TIMEOUT_MS, PEER_TIMEOUT_MS);
    TimeConnection(peer, true);
    // After the leave a connection hears only the goodbye.
    if (m_left) return enet_peer_disconnect(peer, static_cast<enet_uint32>(Goodbye()));
    if (!m_hosting) {
        m_remotes[HOST_PEER].connected = true;
        NetSay("Connected to the host");
        RefreshSessions();
        return;
    }
    int number = 1;
    while (number < MAX_PLAYERS && m_remotes.count(number)) ++number;
    if (number >= MAX_PLAYERS) {
        enet_peer_disconnect(peer, 0);
        return;
    }
    peer->data = reinterpret_cast<void*>(static_cast<intptr_t>(number));
    m_remotes[number] = {peer, true};
    Library::Peer(number) = Library::ePeer();
    SendCard(number);
}

void Network::OnDisconnect(ENetPeer* peer, uint32_t goodbye) {
    const int number = PeerNumber(peer);
    if (!m_remotes.count(number) || m_remotes[number].peer != peer) return;
    const bool answered = m_remotes[number].connected;
    m_remotes.erase(number);
    // The host turned the connection away before any join: every place it has is taken.
    if (!m_hosting && goodbye == static_cast<uint32_t>(eGoodbye::NoPlace)) return HostGone("the host has no free place", false);
    // No host took the connection request: nothing was lost, there was nothing to join.
    if (!m_hosting && !answered) return HostGone("no host answered at " + m_hostAddress, false);
    if (!m_hosting && goodbye == static_cast<uint32_t>(eGoodbye::SessionEnded)) return HostGone("the host ended the session", false);
    // After this client's last word the host hangs up: the answer awaited, no loss.
    if (!m_hosting && m_lastWordSent) return HostGone("the connection to the host is lost", false);
    Lost(number, m_hosting ? "the connection to the client is lost" : "the connection to the host is lost");
}

void Network::OnPacket(ENetPeer* peer, const ENetPacket& raw) {
    const int from = PeerNumber(peer);
    if (!m_remotes.count(from)) return;
    ePacket packet;
    string error;
    if (!Net::DecodePacket(raw.data, raw.dataLength, packet, error)) {
        Drop(from, error);
        return;
    }
    if (m_hosting)
        OnHostPacket(from, packet);
    else
        OnClientPacket(packet);
}

void Network::OnHostPacket(int from, const ePacket& packet) {
    Library::eSession* session = HostedHere();
    Library::eMember* member = session ? Library::MemberOfPeer(*session, from) : nullptr;
    switch (packet.kind) {
        case eKind::Message: {
            PeerMessage message;
            string error;
            if (!DecodePeerMessage(packet.text, message, error)) return Drop(from, error);
            if (message.kind == PeerMessage::eKind::Card) return Drop(from, "a client announces no session");
            // The library takes a {leave} by itself: the departure is named here.
            const uint32_t id = member ? member->client.id : NO_CLIENT;
            const string name = member ? member->client.Name : string();
            if (!Library::Receive(from, 0, packet.text)) return Drop(from, "its session message was refused");
            if (member && Library::Peer(from).session != session->card.id) {
                NameDeparture(id, name, "it left on purpose", false);
                // The loads may all be done without it.
                if (m_phase == ePhase::Waiting) CheckAllWaiting();
            }
            // A client that left or was turned away hears of it with its new record.
            if (!Library::FindSession(Library::Peer(from).session)) SendSnapshot(from);
            return;
        }
        case eKind::Refresh: SendCard(from); return;
        case eKind::Wait:
            if (!member || m_phase == ePhase::Lobby) return Drop(from, "a wait outside a started game");
            member->waiting = true;
            CheckAllWaiting();
            return;
        case eKind::Turn:
            // A client that left the running game may still have steps on the way: they are no
            // longer played anywhere.
            if (!member && m_phase == ePhase::Playing && session && session->started) return;
            if (!member || !session->started) return Drop(from, "a step outside a started game");
            TakeTurn(packet.step, member->client.id, packet.actions, from);
            return;
        case eKind::Hash:
            if (!member || !session->started) return Drop(from, "a world hash outside a started game");
            if (m_clientHashes.size() > 64 || m_clientHashes[packet.quant].count(member->client.id))
                return Drop(from, "a world hash given twice");
            m_clientHashes[packet.quant][member->client.id] = packet.hash;
            CompareHashes(packet.quant);
            return;
        case eKind::Bye: {
            const string said = xPlatform::CutText(packet.text, PEER_REASON_BYTES);
            // Once this game has stopped there is no departure left to tell.
            if (!member || m_phase == ePhase::Stopped) return NetSay(format("Client %1% leaves: %2%", from, said).str());
            // A client says goodbye only as it goes (its game stopped, or it dropped this host): it
            // is gone now, whether or not its disconnect ever comes - it may end before this host,
            // busy loading, has taken its goodbye. Its departure, at once.
            if (ENetPeer* peer = PeerOf(from)) enet_peer_disconnect(peer, 0);
            m_remotes.erase(from);
            return Lost(from, "it says: " + said);
        }
        default: return Drop(from, "a client sends no such packet");
    }
}

void Network::OnClientPacket(const ePacket& packet) {
    switch (packet.kind) {
        case eKind::Message: {
            PeerMessage message;
            string error;
            if (!DecodePeerMessage(packet.text, message, error)) return Drop(HOST_PEER, error);
            if (message.kind != PeerMessage::eKind::Card) return Drop(HOST_PEER, "a host sends no requests");
            Library::Receive(HOST_PEER, 0, packet.text);
            return;
        }
        case eKind::Snapshot:
            ApplySnapshot(packet.snapshot);
            // Out of the session while the game runs: this peer's own leave answered, or the host
            // ended the session (it left on purpose).
            if (!packet.snapshot.inSession && m_phase != ePhase::Lobby)
                Stop(m_leaveSent ? "this peer left the session" : "the host ended the session");
            return;
        case eKind::Reply: {
            std::unique_ptr<eEventData> data;
            switch (packet.payload) {
                case ePayload::None: break;
                case ePayload::Client: data = std::make_unique<ClientEventData>(packet.client); break;
                case ePayload::ClientId: data = std::make_unique<ClientIdEventData>(packet.clientId); break;
                case ePayload::Chat: data = std::make_unique<ChatEventData>(packet.sender, packet.body); break;
                case ePayload::Kingdom: data = std::make_unique<KingdomTakenEventData>(packet.clientId, packet.body); break;
                case ePayload::Lag: data = std::make_unique<LagEventData>(packet.lag, static_cast<int32_t>(packet.clientId)); break;
                case ePayload::Text:
                    // Outside a session before the game the text says why: the join was turned
                    // away, or the host put this peer out.
                    if (m_phase == ePhase::Lobby && !Library::FindSession(Library::Peer(0).session))
                        EndLobby("turned away by the host: " + xPlatform::CutText(packet.body, PEER_REASON_BYTES));
                    // The game's own payload, as for a text of this process's library.
                    Library::ConnectionMessage(0, packet.body);
                    return;
            }
            // The host's leave ends its session before the game as in it.
            if (packet.replyId == EV_SERVER_LOST && m_phase == ePhase::Lobby) EndLobby("the host ended the session");
            // The start's synchronisation is done once its 7100082 is here: the load may follow.
            if (packet.replyId == EV_DONE && m_phase == ePhase::Started) m_synchronised = true;
            if (packet.replyId == EV_DONE && m_phase == ePhase::Waiting) BeginPlay();
            Library::Reply(0, packet.replyId, std::move(data));
            return;
        }
        case eKind::Start: {
            if (m_phase != ePhase::Lobby) return Drop(HOST_PEER, "a second start");
            m_departed.clear();
            xRnd::synced.SetState(packet.seedState);
            xRnd::synced.SetCounter(packet.seedCounter);
            Library::ePeer& me = Library::Peer(0);
            me.options.reset(me.factory ? me.factory->Create() : nullptr);
            if (me.options) {
                xIo::eBufferStream stream(packet.options);
                me.options->Load(stream);
            }
            if (Library::eSession* session = Library::FindSession(me.session)) session->startKingdoms = packet.kingdoms;
            m_phase = ePhase::Started;
            ConnectionTimeouts(true);
            return;
        }
        case eKind::Turn:
            if (m_phase == ePhase::Lobby || m_phase == ePhase::Started) return Drop(HOST_PEER, "a step before the game");
            TakeTurn(packet.step, packet.clientId, packet.actions, HOST_PEER);
            return;
        case eKind::Desync: Desync(packet.quant, "the host"); return;
        case eKind::Depart:
            if (m_phase == ePhase::Lobby || m_phase == ePhase::Started) return Drop(HOST_PEER, "a departure before the game");
            OnDepart(packet.clientId, packet.step);
            return;
        case eKind::Left:
            // This peer's own departure it knows already.
            if (packet.clientId == MyClient()) return;
            NetSay(format("Client %1% (%2%) left the session: %3%", packet.clientId, packet.sender, packet.text).str());
            return;
        case eKind::Note: NetSay(packet.text); return;
        case eKind::Bye:
            NetSay("The host says: " + packet.text);
            // Its goodbye comes with the drop: the connection's end that follows says no more.
            if (m_phase == ePhase::Lobby) EndLobby("dropped by the host: " + xPlatform::CutText(packet.text, PEER_REASON_BYTES));
            return;
        default: return Drop(HOST_PEER, "a host sends no such packet");
    }
}

void Network::ApplySnapshot(const Net::eSnapshot& snapshot) {
    Library::ePeer& me = Library::Peer(0);
    if (!snapshot.inSession) {
        if (Library::eSession* old = Library::FindSession(me.session)) {
            old->members.clear();
            const GUID id = old->card.id;
            me.session = GUID{};
            me.clientId = NO_CLIENT;
            Library::EndSession(id);
        }
        return;
    }
    Library::eSession* session = Library::FindSession(snapshot.card.id);
    if (!session) session = &Library::NewSession(snapshot.card, false, HOST_PEER);
    session->card = snapshot.card;
    session->started = snapshot.started;
    session->paused = snapshot.paused;
    session->members.clear();
    for (const SessionClient& client : snapshot.clients) {
        Library::eMember member;
        member.client = client;
        member.peer = client.id == snapshot.you ? 0 : client.id == HOST_CLIENT ? HOST_PEER : -1;
        session->members.push_back(member);
    }
    me.session = snapshot.card.id;
    me.clientId = snapshot.you;
}

// --- dropping peers ------------------------------------------------------------------------------

void Network::Drop(int peer, const string& reason) {
    // A client's end says the reason itself (the lost session or the game's stop): said once.
    if (m_hosting) NetReport(format("dropped client peer %1%: %2%", peer, reason).str());
    if (ENetPeer* p = PeerOf(peer)) {
        ePacket bye;
        bye.kind = eKind::Bye;
        bye.text = reason.substr(0, Net::MAX_TEXT_BYTES);
        string why;
        if (!CheckText("reason", bye.text, Net::MAX_TEXT_BYTES, true, why)) bye.text = "a malformed packet";
        if (SendPacket(peer, SESSION_CHANNEL, bye) && !m_hosting) m_lastWordSent = true;
        Flush();
        enet_peer_disconnect_later(p, 0);
    }
    m_remotes.erase(peer);
    Lost(peer, reason);
}

void Network::Lost(int peer, const string& reason) {
    if (!m_hosting) return HostGone(reason, true);
    Library::eSession* session = HostedHere();
    Library::eMember* member = session ? Library::MemberOfPeer(*session, peer) : nullptr;
    Library::Peer(peer) = Library::ePeer();
    if (!member) return;
    const uint32_t id = member->client.id;
    const string name = member->client.Name;
    session->members.erase(session->members.begin() + (member - session->members.data()));
    NameDeparture(id, name, reason, true);
    m_lagging.erase(id);
    Library::ReplyAll(*session, EV_CLIENT_LEFT, [id] { return std::make_unique<ClientIdEventData>(id); });
    if (m_phase == ePhase::Waiting) CheckAllWaiting();
}

void Network::NameDeparture(uint32_t client, const string& name, const string& cause, bool fault) {
    const string line = format("Client %1% (%2%) left the session: %3%", client, xPlatform::CutText(name, 64), cause).str();
    // A leave on purpose is no fault: a console line; a loss is an error.
    if (fault)
        NetReport(line);
    else
        NetSay(line);
    const Library::eSession* session = HostedHere();
    if (!session) return;
    // The others hear who went and why, in the lobby, the load and the game alike.
    ePacket left;
    left.kind = eKind::Left;
    left.clientId = client;
    left.sender = name.substr(0, MAX_NAME_BYTES);
    string why;
    if (!CheckText("name", left.sender, MAX_NAME_BYTES, true, why)) left.sender.clear();
    left.text = cause.substr(0, Net::MAX_TEXT_BYTES);
    if (!CheckText("reason", left.text, Net::MAX_TEXT_BYTES, true, why)) left.text = "it is gone";
    for (const auto& [number, remote] : m_remotes)
        if (Library::Peer(number).session == session->card.id) SendPacket(number, SESSION_CHANNEL, left);
}

void Network::HostGone(const string& reason, bool fault) {
    // A host ends its game only once this peer holds every step of it and it holds this peer's: a
    // joiner that holds every step to its end has lost nothing with its host, however the host went
    // (its goodbye, or - its last datagrams lost on the way - its silence or its closed port), and
    // ends as its game does. The host keeps its number here, its connection closed: what the
    // library still says to it (its leave, at this program's end) goes to no one.
    if (!m_hosting && m_phase == ePhase::Playing && m_stepLimit > 0 && m_step >= m_stepLimit && OthersReached(m_stepLimit)) {
        NetSay("The host is gone after the game's last step: " + reason);
        m_remotes[HOST_PEER] = eRemote{&m_host->peers[0], true};
        m_refused = false;
        return;
    }
    Library::ePeer& me = Library::Peer(0);
    // The sessions this joiner found are its host's and go with its connection: no join goes to a
    // host that is gone (the library would take the host's number for a peer of this process),
    // whatever the same look at the connections brought before the end.
    if (!me.found.empty()) {
        me.found.clear();
        Library::Reply(0, EV_FOUND_SESSIONS_CHANGED);
    }
    if (Library::eSession* session = Library::FindSession(me.session)) {
        // In a game the stop says it.
        if (fault && m_phase == ePhase::Lobby && !m_hosting && m_lobbyEnd.empty()) {
            NetReport("Lost the session: " + reason);
            m_lobbyEndSaid = true;
        }
        // The session ends here: 7100066, as the library's loss of its server.
        for (Library::eMember& member : session->members)
            if (member.peer != 0) member.peer = -1;
        Library::EndSession(session->card.id);
    }
    if (m_phase != ePhase::Lobby)
        Stop(reason);
    else
        EndLobby(reason);
}

void Network::EndLobby(const string& reason) {
    if (m_hosting || !m_lobbyEnd.empty()) return;
    m_lobbyEnd = reason;
}

// --- the start and the waits ---------------------------------------------------------------------

bool Network::Wait() {
    if (m_phase != ePhase::Loaded) return false;
    m_phase = ePhase::Waiting;
    if (!m_hosting) {
        ePacket packet;
        packet.kind = eKind::Wait;
        SendPacket(HOST_PEER, SESSION_CHANNEL, packet);
        return true;
    }
    if (Library::eSession* session = HostedHere())
        if (Library::eMember* me = Library::MemberOfPeer(*session, 0)) me->waiting = true;
    CheckAllWaiting();
    return true;
}

void Network::CheckAllWaiting() {
    Library::eSession* session = HostedHere();
    if (!session || m_phase != ePhase::Waiting) return;
    for (const Library::eMember& member : session->members)
        if (member.peer >= 0 && !member.waiting) return;
    for (Library::eMember& member : session->members) member.waiting = false;
    Library::ReplyAll(*session, EV_DONE, {});
    BeginPlay();
}

void Network::BeginPlay() {
    m_held = false;  // the play's lag counts from its own first hold
    // Every peer has loaded and serves its connections again.
    ConnectionTimeouts(false);
    RestartConnectionClocks();
    m_phase = ePhase::Playing;
    m_step = 0;
    const std::vector<uint32_t> players = Expected();
    m_players.clear();
    m_players.insert(players.begin(), players.end());
    m_playerNames.clear();
    if (Library::eSession* session = Library::FindSession(Library::Peer(0).session)) {
        session->playedKingdoms.clear();
        for (const Library::eMember& member : session->members)
            if (m_players.count(member.client.id)) {
                session->playedKingdoms[member.client.id] = member.client.kingdom;
                m_playerNames[member.client.id] = member.client.Name;
            }
    }
    NetSay(format("The multiplayer game plays: %1% players", m_players.size()).str());
}

void Network::WaitForLoads() {
    std::vector<uint32_t> loading;
    if (const Library::eSession* session = HostedHere())
        for (const Library::eMember& member : session->members)
            if (member.peer > 0 && !member.waiting) loading.push_back(member.client.id);
    Held(loading, "not loaded", LOAD_TIMEOUT_MS);
}

void Network::ConnectionTimeouts(bool loading) {
    // The peers answer one another's pings as they can, and a peer's own resends unanswered while
    // it loaded count against the other when it looks again: both sides of a connection keep the
    // load's time-out until the lock-step, when every peer serves its connections once a frame.
    const enet_uint32 timeout = loading ? static_cast<enet_uint32>(LOAD_TIMEOUT_MS) : PEER_TIMEOUT_MS;
    for (const auto& [number, remote] : m_remotes)
        if (remote.connected) enet_peer_timeout(remote.peer, 0, timeout, timeout);
}

void Network::RestartConnectionClocks() {
    // What a silence of the load leaves in ENet's timing of a connection is no measure of play. A
    // datagram's stamp travels in 16 bits: the acknowledgement of one sent more than half a minute
    // earlier (to a peer that loaded, or was frozen, that long) may read as stamped later than the
    // clock and be ignored, leaving that datagram unacknowledged with its resend as far off as its
    // time-out has grown - past the play's time-out, which would end the connection then though
    // the peer answers. From the lock-step's start a connection is timed as in play: what waits
    // for an acknowledgement counts from now, with the round trip of a connection that answers.
    for (const auto& [number, remote] : m_remotes)
        if (remote.connected) TimeConnection(remote.peer, true);
}

bool Network::Held(const std::vector<uint32_t>& missing, const char* what, int timeoutMs) {
    if (missing.empty()) {
        m_held = false;
        for (uint32_t id : m_lagging) Library::Reply(0, EV_LAG, std::make_unique<LagEventData>(false, static_cast<int32_t>(id)));
        m_lagging.clear();
        return false;
    }
    const int64_t now = NowMs();
    if (!m_held) {
        m_held = true;
        m_heldSince = now;
    }
    const int64_t held = now - m_heldSince;
    if (held >= m_lagMs)
        for (uint32_t id : missing)
            if (m_lagging.insert(id).second) {
                // A lag is the network's weather, not a fault: a console line (the log, --verbose)
                // and the waiting panel; only a drop is an error on stderr.
                NetSay(format("client %1% lags: %2% for %3% ms", id, what, m_lagMs).str());
                Library::Reply(0, EV_LAG, std::make_unique<LagEventData>(true, static_cast<int32_t>(id)));
            }
    if (held < timeoutMs) return true;
    const string reason = format("%1% for %2% ms", what, timeoutMs).str();
    if (m_hosting) {
        m_held = false;
        for (uint32_t id : missing)
            if (Library::eSession* session = HostedHere())
                if (Library::eMember* member = Library::FindMember(*session, id))
                    if (member->peer > 0) Drop(member->peer, reason);
    } else if (std::find(missing.begin(), missing.end(), HOST_CLIENT) != missing.end()) {
        m_held = false;
        Drop(HOST_PEER, reason);
    }
    // A client held by another client alone waits for its host's decision on it (the departure),
    // whose own count may have begun later: a host that still answers is no lost host. One that
    // stops answering is found by ENet's time-out, one whose process ended by its closed port.
    return true;
}

// --- the lock-step -------------------------------------------------------------------------------

uint32_t Network::MyClient() const { return Library::Peer(0).clientId; }

std::vector<uint32_t> Network::Expected() const {
    std::vector<uint32_t> ids;
    if (const Library::eSession* session = Library::FindSession(Library::Peer(0).session))
        for (const Library::eMember& member : session->members)
            if (m_hosting ? member.peer >= 0 : true) ids.push_back(member.client.id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::vector<uint32_t> Network::PlayersAt(uint32_t step) const {
    std::vector<uint32_t> ids;
    for (uint32_t id : m_players) {
        auto departed = m_departed.find(id);
        if (departed == m_departed.end() || step < departed->second) ids.push_back(id);
    }
    return ids;
}

void Network::AnnounceDepartures() {
    const std::vector<uint32_t> members = Expected();
    for (uint32_t id : m_players) {
        if (m_departed.count(id) || std::binary_search(members.begin(), members.end(), id)) continue;
        // The client's steps came in order and were relayed as they came: the first step from
        // here on that this peer lacks is one no other peer holds, and none has played past it.
        uint32_t until = std::max(m_step, DELAY_STEPS);
        for (auto turn = m_turns.find(until); turn != m_turns.end() && turn->first == until && turn->second.count(id); ++turn) ++until;
        m_departed[id] = until;
        ePacket depart;
        depart.kind = eKind::Depart;
        depart.clientId = id;
        depart.step = until;
        // On the steps' channel: every peer has the client's relayed steps before it hears this.
        for (const auto& [number, remote] : m_remotes)
            if (Library::Peer(number).session == Library::Peer(0).session) SendPacket(number, ACTION_CHANNEL, depart);
        Depart(id, until);
    }
}

void Network::OnDepart(uint32_t client, uint32_t step) {
    if (client == MyClient()) return;  // this peer left: its own game is over anyway
    // No peer can have played past the step announced: the host could not have relayed the steps.
    if (step < m_step || step > m_step + 4 * DELAY_STEPS)
        return Drop(HOST_PEER, format("a departure at step %1% while at step %2%", step, m_step).str());
    if (m_departed.count(client)) return Drop(HOST_PEER, format("client %1% departs twice", client).str());
    if (m_departed.size() >= static_cast<std::size_t>(MAX_PLAYERS)) return Drop(HOST_PEER, "more departures than players");
    Depart(client, step);
}

void Network::Depart(uint32_t client, uint32_t step) {
    m_departed[client] = step;
    NetSay(format("The game goes on without client %1% from step %2%", client, step).str());
    if (!m_departureListener) return;
    eDeparture departure;
    departure.client = client;
    departure.step = step;
    // The lobby's name as the game began: by now the session may have forgotten the leaver.
    auto name = m_playerNames.find(client);
    if (name != m_playerNames.end()) departure.name = name->second;
    m_departureListener(departure);
}

string Network::eDeparture::Line() const {
    // A name from a peer is shown cut and on one line.
    const string who = name.empty() ? format("client %1%", client).str() : format("%1% (client %2%)", xPlatform::CutText(name, 64), client).str();
    return format("multiplayer: the game goes on without %1% from step %2%", who, step).str();
}

void Network::TakeTurn(uint32_t step, uint32_t client, std::vector<string> actions, int from) {
    // A step is sent DELAY_STEPS ahead of its play, and no client runs more than that ahead of the
    // host, nor the host ahead of a client: a step further out than four delays is no honest one.
    if (step < m_step || step > m_step + 4 * DELAY_STEPS) return Drop(from, format("step %1% while at step %2%", step, m_step).str());
    if (m_turns.count(step) && m_turns[step].count(client)) return Drop(from, format("step %1% given twice", step).str());
    if (m_hosting) {
        // Relayed to the other clients as it came.
        ePacket relay;
        relay.kind = eKind::Turn;
        relay.step = step;
        relay.clientId = client;
        relay.actions = actions;
        for (const auto& [number, remote] : m_remotes)
            if (number != from && Library::Peer(number).session == Library::Peer(0).session) SendPacket(number, ACTION_CHANNEL, relay);
    }
    m_turns[step][client] = std::move(actions);
}

int Network::Gate(int ms) {
    switch (m_phase) {
        case ePhase::Lobby: return -1;
        case ePhase::Started: {
            // The start's replies are delivered: the game waits in its load state for the mission.
            if ((!m_hosting && !m_synchronised) || Library::Pending() > 0) {
                // Replies to deliver are the next update's work; the host's word is a packet.
                Pump(Library::Pending() > 0 ? 1 : HELD_WAIT_MS);
                return 0;
            }
            const Library::eSession* session = Library::FindSession(Library::Peer(0).session);
            if (!session) {
                Stop("the session is gone");
                return 0;
            }
            const string location = session->card.location;
            // Every peer starts the mission at game time 0, whatever its clock counted before.
            eQuantImpl::Reset();
            xScene::eManager manager(1);
            // The stop is the failure's one line, the loader's report (file, line, cause) in it.
            manager.ReportFailures(false);
            manager.Prepare(xScene::eLocation(location));
            if (!manager.Process()) {
                Stop("the mission " + location + " did not load: " + manager.ErrorReport(), true);
                return 0;
            }
            m_phase = ePhase::Loaded;
            Library::Reply(0, EV_WAIT_USERS);
            return 0;
        }
        // Held by the other peers, a peer waits on its connections rather than spin through frames
        // that play nothing. Loaded waits for this peer's own game to call Wait: no block there.
        case ePhase::Waiting:
            if (m_hosting) WaitForLoads();
            Pump(HELD_WAIT_MS);
            return 0;
        case ePhase::Loaded: Pump(1); return 0;
        case ePhase::Stopped: Pump(HELD_WAIT_MS); return 0;
        case ePhase::Playing: break;
    }
    if (m_hosting) AnnounceDepartures();
    if (m_stepLimit > 0 && m_step >= m_stepLimit) {
        // What ends this hold is the others' steps (OthersReached) or this program's next action.
        Pump(HELD_WAIT_MS);
        return 0;
    }
    const std::vector<uint32_t> expected = PlayersAt(m_step);
    const uint32_t me = MyClient();
    std::vector<uint32_t> missing;
    if (m_step >= DELAY_STEPS)
        for (uint32_t id : expected)
            if (id != me && !(m_turns.count(m_step) && m_turns[m_step].count(id))) missing.push_back(id);
    if (Held(missing, "no step", m_timeoutMs)) {
        Pump(HELD_WAIT_MS);
        return 0;
    }

    // Once a second of game time the worlds are compared.
    const uint32_t second = eQuantImpl::current / 1000;
    if (second > m_hashedSecond) {
        m_hashedSecond = second;
        CheckHash(m_step);
        if (m_phase != ePhase::Playing) return 0;
    }

    // This peer's actions for the step DELAY_STEPS ahead.
    ePacket turn;
    turn.kind = eKind::Turn;
    turn.step = m_step + DELAY_STEPS;
    turn.clientId = me;
    std::size_t bytes = 0;
    std::size_t taken = 0;
    while (taken < m_outbox.size() && taken < Net::MAX_ACTIONS_PER_TURN && bytes + m_outbox[taken].size() + 2 <= TURN_BYTES)
        bytes += m_outbox[taken++].size() + 2;
    turn.actions.assign(m_outbox.begin(), m_outbox.begin() + static_cast<std::ptrdiff_t>(taken));
    m_outbox.erase(m_outbox.begin(), m_outbox.begin() + static_cast<std::ptrdiff_t>(taken));
    if (m_hosting) {
        for (const auto& [number, remote] : m_remotes)
            if (Library::Peer(number).session == Library::Peer(0).session) SendPacket(number, ACTION_CHANNEL, turn);
    } else {
        SendPacket(HOST_PEER, ACTION_CHANNEL, turn);
    }
    m_turns[turn.step][me] = std::move(turn.actions);

    // This step's actions, the clients in order, each client's as issued.
    auto step = m_turns.find(m_step);
    if (step != m_turns.end()) {
        for (auto& [client, actions] : step->second)
            if (std::find(expected.begin(), expected.end(), client) != expected.end())
                for (string& action : actions) ActionQueue::Push(client, std::move(action));
        m_turns.erase(step);
    }
    Flush();
    ++m_step;
    return ms;
}

bool Network::Delivered() const {
    const GUID session = Library::Peer(0).session;
    for (const auto& [number, remote] : m_remotes) {
        if (!remote.connected || (m_hosting && Library::Peer(number).session != session)) continue;
        const ENetPeer* peer = remote.peer;
        if (!enet_list_empty(&peer->sentReliableCommands) || !enet_list_empty(&peer->outgoingCommands)) return false;
    }
    return true;
}

bool Network::OthersReached(uint32_t steps) const {
    if (steps == 0) return true;
    const uint32_t after = steps - 1 + DELAY_STEPS;
    const uint32_t me = MyClient();
    auto turn = m_turns.find(after);
    for (uint32_t id : PlayersAt(after))
        if (id != me && (turn == m_turns.end() || !turn->second.count(id))) return false;
    return true;
}

// --- world hashes --------------------------------------------------------------------------------

string Network::SharedWorld(const string& world) {
    string shared;
    std::size_t at = 0;
    while (at < world.size()) {
        // One top-level block: to the brace that closes it, braces in quoted texts aside.
        std::size_t end = at;
        int depth = 0;
        bool quoted = false;
        for (; end < world.size(); ++end) {
            const char c = world[end];
            if (quoted) {
                if (c == '\\') ++end;
                else if (c == '"') quoted = false;
            } else if (c == '"') {
                quoted = true;
            } else if (c == '{') {
                ++depth;
            } else if (c == '}' && --depth == 0) {
                ++end;
                break;
            }
        }
        while (end < world.size() && (world[end] == '\n' || world[end] == '\r')) ++end;
        const std::size_t name = world.find_first_not_of("{ \t", at);
        const std::size_t nameEnd = name == string::npos ? string::npos : world.find_first_of(" \t\n{}", name);
        const string block = name == string::npos || nameEnd == string::npos ? string() : world.substr(name, nameEnd - name);
        // Each peer's own view of the world: its camera (and the one its cut scenes give back),
        // which player it plays and its music. The players themselves, and their spell books,
        // every peer keeps alike.
        if (block == "player_manager") {
            std::istringstream lines(world.substr(at, end - at));
            string line;
            while (std::getline(lines, line)) {
                const std::size_t text = line.find_first_not_of(" \t");
                if (text == string::npos || line.compare(text, 15, "{currentplayer ") != 0) shared.append(line).push_back('\n');
            }
        } else if (block != "camera_serializer" && block != "css_manager" && block != "musicstorer") {
            shared.append(world, at, end - at);
        }
        at = end;
    }
    return shared;
}

uint32_t Network::WorldHash(string* text) {
    xScene::eScene* scene = xScene::eScene::the;
    if (!scene) return 0;
    const string world = xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& writer) {
        xScene::WriteMap(writer, *scene);
        xScene::WriteMission(writer, *scene);
        xScene::WriteState(writer, *scene);
    });
    const string shared = SharedWorld(world);
    eCRC crc;
    crc.Calculate(shared.data(), shared.size());
    if (text) *text = world;
    return crc.Value();
}

void Network::CheckHash(uint32_t quant) {
    string world;
    const uint32_t hash = WorldHash(&world);
    // The worlds as they were hashed, for the saves should a later answer show a difference.
    m_hashedWorlds[quant] = std::move(world);
    while (m_hashedWorlds.size() > KEPT_WORLDS) m_hashedWorlds.erase(m_hashedWorlds.begin());
    if (m_hosting) {
        if (m_ownHashes.size() > 64) m_ownHashes.erase(m_ownHashes.begin());
        m_ownHashes[quant] = hash;
        CompareHashes(quant);
        return;
    }
    ++m_hashChecks;
    ePacket packet;
    packet.kind = eKind::Hash;
    packet.quant = quant;
    packet.hash = hash;
    SendPacket(HOST_PEER, SESSION_CHANNEL, packet);
}

void Network::CompareHashes(uint32_t quant) {
    auto own = m_ownHashes.find(quant);
    auto theirs = m_clientHashes.find(quant);
    if (own == m_ownHashes.end() || theirs == m_clientHashes.end()) return;
    for (const auto& [client, hash] : theirs->second) {
        ++m_hashChecks;
        if (hash != own->second) {
            ePacket packet;
            packet.kind = eKind::Desync;
            packet.quant = quant;
            for (const auto& [number, remote] : m_remotes) SendPacket(number, SESSION_CHANNEL, packet);
            Flush();
            Desync(quant, format("client %1%", client).str());
            return;
        }
    }
    m_clientHashes.erase(theirs);
    // Older checks have all been made or can no longer be.
    while (!m_clientHashes.empty() && m_clientHashes.begin()->first < quant) m_clientHashes.erase(m_clientHashes.begin());
}

void Network::Desync(uint32_t quant, const string& who) {
    if (m_phase == ePhase::Stopped) return;
    string world;
    auto hashed = m_hashedWorlds.find(quant);
    if (hashed != m_hashedWorlds.end())
        world = hashed->second;
    else
        WorldHash(&world);
    string folder = m_saveFolder.empty() ? xIo::ProfilePath() + "/desync" : m_saveFolder;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    string name;
    for (char c : m_name) name.push_back(std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
    const string path = format("%1%/%2%-quant%3%.sav", folder, name.empty() ? string("peer") : name, quant).str();
    xPlatform::AtomicFileWriter file;
    const bool saved = file.Open(path) && file.Write(world.data(), world.size()) == world.size() && file.Commit();
    Stop(format("the worlds of this peer and %1% differ at quant %2%; %3%", who, quant,
                saved ? "this peer's world is saved in " + path : string("this peer's world could not be saved"))
             .str());
}

void Network::Stop(const string& reason, bool loadFailed) {
    if (m_phase == ePhase::Stopped) return;
    m_phase = ePhase::Stopped;
    m_stopReason = reason;
    // A mission that did not load is a loader's failure, which the error log keeps too.
    if (loadFailed)
        xDebug::Failure("The multiplayer game stops: " + reason);
    else
        NetReport("The multiplayer game stops: " + reason);
    // A peer whose game stopped leaves: the others wait for it no longer.
    ePacket bye;
    bye.kind = eKind::Bye;
    string why;
    // A reason over the packet's bound (a loader's report naming a file by a long path) keeps the
    // cause it ends in.
    const string said = xPlatform::CutTextKeepingEnd(reason, Net::MAX_TEXT_BYTES);
    bye.text = CheckText("reason", said, Net::MAX_TEXT_BYTES, true, why) ? said : string("the game stopped");
    for (const auto& [number, remote] : m_remotes) {
        if (!remote.connected) continue;
        if (SendPacket(number, SESSION_CHANNEL, bye) && !m_hosting) m_lastWordSent = true;
        enet_peer_disconnect_later(remote.peer, 0);
    }
    Flush();
}

}  // namespace Game::Multiplayer
