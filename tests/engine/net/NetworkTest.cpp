// The network transport's host in this process, and a bare ENet client on 127.0.0.1 playing a
// peer that may misbehave: a join through the session messages with the session's record and the
// library's replies sent back; a datagram that does not read drops its sender with the reason;
// a client that stops sending its steps lags, then leaves the game on the time-out while the host
// goes on; a client whose world hash differs stops the game, named by the quant, with the host's
// world saved; a client that leaves a game of three while its steps are on the way (lost, dropped
// or by its {leave}) stops playing at the step the host announces to the third, after every step
// of it that was relayed, and the host plays the leaver's steps up to there and none after;
// connections that never join are dropped after a few seconds, and a client that never loads lags
// and leaves as one that sends no steps, after the load's longer time-out (the engine clock a test
// clock there), its connection kept through ENet's time-outs of play while it loads. The host tells its
// player of a departure by the leaver's name; a host held by a silent client waits on its
// connections instead of spinning through frames; a host that leaves on purpose ends its session
// and says goodbye, so its client hears of it at once; a host that leaves, or whose program ends,
// tells every connection that the session ended, joined or not, busy or halfway in. A joiner in
// the lobby knows at once when its host ended the session (by its record or by its goodbye),
// turned its join away, dropped it or is gone, and why, and makes no join to a host that is gone,
// though it found the host's session as the host ended; a joiner connected to its host, or whose
// request its host never took, ends at once when the system says the host's port closed, however
// far ENet's resends have backed off, and waits for a silent host. A client's goodbye is
// its departure at once, quoted whole by the host, and its cause though its port closed before the
// host read it; a joiner whose program ends while its host is busy forces its goodbye unless its
// last word is on the way. A joiner connects only once its lobby is open; in a game, a joiner held
// by another joiner's missing step waits for its host's decision.
#include <gtest/gtest.h>

#include <enet/enet.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Format.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/net/Library.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/NetPacket.h"
#include "engine/net/Network.h"
#include "engine/net/PeerMessage.h"
#include "engine/net/Replies.h"
#include "engine/net/Service.h"
#include "engine/net/Transport.h"
#include "engine/net/UserActionFactory.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/net/SampleScenes.h"
#include "support/EventRecorder.h"
#include "support/Occurrences.h"
#include "support/TempFolder.h"

namespace {

namespace MP = Game::Multiplayer;
namespace Net = Game::Multiplayer::Net;

// A session message of that kind and name, as a bare peer sends it to the host.
Net::ePacket MessagePacket(MP::PeerMessage::eKind kind, const std::string& name) {
    MP::PeerMessage message;
    message.kind = kind;
    message.name = name;
    Net::ePacket packet;
    packet.kind = Net::eKind::Message;
    packet.text = MP::EncodePeerMessage(message);
    return packet;
}

// One event of a bare ENet peer, waiting up to `ms` for it: a packet it received is read into
// `received`. The event's type; ENET_EVENT_TYPE_NONE when none came.
ENetEventType ServiceBare(ENetHost* host, int ms, std::vector<Net::ePacket>& received) {
    ENetEvent event;
    if (enet_host_service(host, &event, static_cast<enet_uint32>(ms)) <= 0) return ENET_EVENT_TYPE_NONE;
    if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        Net::ePacket packet;
        std::string error;
        if (Net::DecodePacket(event.packet->data, event.packet->dataLength, packet, error)) received.push_back(packet);
        enet_packet_destroy(event.packet);
    }
    return event.type;
}

class NetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(NetTest::StartSampleScenes());
        std::string error;
        host = MP::Network::Host("127.0.0.1", 0, "Alpha", error);
        ASSERT_TRUE(host) << error;
        MP::SetTransport(host.get());
        MP::Init("profile", eCRC(), "@/user_content/", "uc", "1.0.p:en", nullptr);
        MP::GameSessionCard card;
        card.name = "Den";
        card.location = "single_missions/sample:sample";
        card.maxPlayers = places;
        card.version = "1.0.p:en";
        ASSERT_TRUE(MP::LanCreateSession(card));
        client = enet_host_create(nullptr, 1, 2, 0, 0);
        ASSERT_NE(client, nullptr);
        ENetAddress address;
        enet_address_set_host(&address, "127.0.0.1");
        address.port = host->Port();
        server = enet_host_connect(client, &address, 2, 0);
        ASSERT_NE(server, nullptr);
        ASSERT_TRUE(Until([&] { return connected; }));
    }
    void TearDown() override {
        xPlatform::SetRealTimeSource({});
        for (ENetHost* other : others) enet_host_destroy(other);
        if (client) enet_host_destroy(client);
        MP::SetTransport(nullptr);
        host.reset();
        NetTest::EndSampleScenes();
    }

    // One frame of each side: the host's update, the bare client's service.
    void Frame() {
        // As the application's frame: what the gate grants, the scene plays.
        const int ms = MP::Update(16, 16);
        granted.push_back(ms);
        if (ms > 0 && xScene::eScene::the) xScene::eScene::the->Quant(static_cast<uint32_t>(ms));
        ENetEvent event;
        for (ENetHost* other : others)
            while (enet_host_service(other, &event, 0) > 0) {
                if (event.type == ENET_EVENT_TYPE_CONNECT) ++othersConnected;
                if (event.type == ENET_EVENT_TYPE_DISCONNECT) ++othersDropped;
                if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
            }
        while (client && ServiceClient(1)) {
        }
    }
    // One event of the bare client, waiting up to `ms` for it; false when none came.
    bool ServiceClient(int ms) {
        const ENetEventType type = ServiceBare(client, ms, received);
        if (type == ENET_EVENT_TYPE_CONNECT) connected = true;
        if (type == ENET_EVENT_TYPE_DISCONNECT) disconnected = true;
        return type != ENET_EVENT_TYPE_NONE;
    }
    bool Until(const std::function<bool()>& done, int ms = 10000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frame();
        }
        return true;
    }
    // A new process connects, when the last one was dropped.
    void Reconnect() {
        if (connected) return;
        enet_host_destroy(client);
        client = enet_host_create(nullptr, 1, 2, 0, 0);
        ASSERT_NE(client, nullptr);
        server = Connect(client);
        ASSERT_TRUE(Until([&] { return connected; }));
        disconnected = false;
    }
    ENetPeer* Connect(ENetHost* from) const {
        ENetAddress address;
        enet_address_set_host(&address, "127.0.0.1");
        address.port = host->Port();
        return enet_host_connect(from, &address, 2, 0);
    }
    // Real time, on which the lag and time-outs are measured, stands still from now on but for
    // Advance.
    void HoldClock() {
        now = xPlatform::RealTimeCounter();
        xPlatform::SetRealTimeSource([this] { return now; });
    }
    void Advance(int ms) { now += static_cast<uint64_t>(ms) * 1000000u; }
    void Send(const std::string& bytes, int channel = 0) {
        enet_peer_send(server, static_cast<enet_uint8>(channel), enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
        enet_host_flush(client);
    }
    void SendMessage(MP::PeerMessage::eKind kind, const std::string& name = "") { Send(Net::EncodePacket(MessagePacket(kind, name))); }
    const Net::ePacket* Reply(int id) const {
        for (const Net::ePacket& packet : received)
            if (packet.kind == Net::eKind::Reply && packet.replyId == id) return &packet;
        return nullptr;
    }
    void Join() {
        SendMessage(MP::PeerMessage::eKind::Join, "Beta");
        ASSERT_TRUE(Until([&] { return Reply(MP::EV_SESSION_LOBBY_CLIENT) != nullptr; }));
    }
    // The game started and loaded on the host, which now waits for its clients.
    void StartAndLoad() {
        TestSupport::EventRecorder loaded{MP::EV_WAIT_USERS};
        ASSERT_TRUE(MP::StartMultiplayerGame(nullptr));
        ASSERT_TRUE(Until([&] { return !loaded.received.empty(); }, 20000)) << "the library loads the mission, then evWaitUsers";
        MP::LanWaitClientsServer();
    }
    // The game started, loaded and waited for on both sides: the lock-step runs.
    void Play() {
        ASSERT_NO_FATAL_FAILURE(StartAndLoad());
        ASSERT_NO_FATAL_FAILURE(ClientLoadedAndWaits());
    }
    // The client has loaded and waits: the lock-step runs.
    void ClientLoadedAndWaits() {
        Net::ePacket wait;
        wait.kind = Net::eKind::Wait;
        Send(Net::EncodePacket(wait));
        ASSERT_TRUE(Until([&] { return host->Phase() == MP::Network::ePhase::Playing; }));
    }
    // `seconds` of ENet's clock in which only the host runs, the client busy loading; what reaches
    // the client meanwhile is lost on the way when `lose` is set, else it waits in its socket.
    void ClientSilentInTheLoad(int seconds, bool lose) {
        for (int i = 0; i < seconds; ++i) {
            enet_time_set(enet_time_get() + 1000);
            MP::Update(16, 16);
            if (lose) LoseWhatReachedTheClient();
        }
    }

    // What has reached the bare client's socket, read and dropped as lost on the way; how many
    // datagrams.
    int LoseWhatReachedTheClient() {
        char bytes[4096];
        ENetBuffer buffer{bytes, sizeof bytes};
        ENetAddress from;
        int lost = 0;
        while (enet_socket_receive(client->socket, &from, &buffer, 1) > 0) ++lost;
        return lost;
    }
    // The game plays on for `seconds` of ENet's clock, the client answering: it is kept.
    void ExpectTheClientKeptThrough(int seconds, TestSupport::EventRecorder& left, xConsole::eCapture& console) {
        for (int i = 0; i < seconds; ++i) {
            enet_time_set(enet_time_get() + 1000);
            Frame();
        }
        EXPECT_EQ(left.received, std::vector<int>{}) << console.Text();
        EXPECT_EQ(console.Text().find("is lost"), std::string::npos) << console.Text();
        EXPECT_EQ(MP::GetSessionClients().size(), 2u);
        EXPECT_FALSE(disconnected);
    }

    int places = 2;  // of the session the host creates
    std::unique_ptr<MP::Network> host;
    ENetHost* client = nullptr;
    ENetPeer* server = nullptr;
    bool connected = false;
    bool disconnected = false;
    std::vector<Net::ePacket> received;
    std::vector<int> granted;
    // Bare connections that do nothing.
    std::vector<ENetHost*> others;
    int othersConnected = 0;
    int othersDropped = 0;
    uint64_t now = 0;
};

TEST_F(NetworkTest, AClientJoinsAndTakesAKingdomWithTheSessionsRecordSentBack) {
    TestSupport::EventRecorder events{MP::EV_CLIENT_JOINED, MP::EV_KINGDOM_TAKEN};
    Join();
    // The host's card reached the browsing client first, without a password.
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(received.front().kind, Net::eKind::Message);
    SendMessage(MP::PeerMessage::eKind::Kingdom, "Blue");
    ASSERT_TRUE(Until([&] { return Reply(MP::EV_KINGDOM_TAKEN) != nullptr; }));
    EXPECT_EQ(Reply(MP::EV_KINGDOM_TAKEN)->body, "Blue");
    EXPECT_EQ(events.received, (std::vector<int>{MP::EV_CLIENT_JOINED, MP::EV_KINGDOM_TAKEN}));
    EXPECT_NE(MP::Service::FindService(MP::Service::BOTS), nullptr) << "the bots' service, as without a transport";
    const std::vector<MP::SessionClient> clients = MP::GetSessionClients();
    ASSERT_EQ(clients.size(), 2u);
    EXPECT_EQ(clients[0].Name, "Alpha") << "the name given on the command line";
    EXPECT_EQ(clients[1].Name, "Beta");
    EXPECT_EQ(clients[1].kingdom, "Blue");
    // The last record the client got is what the host holds.
    const Net::ePacket* last = nullptr;
    for (const Net::ePacket& packet : received)
        if (packet.kind == Net::eKind::Snapshot) last = &packet;
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->snapshot.you, 1u);
    ASSERT_EQ(last->snapshot.clients.size(), 2u);
    EXPECT_EQ(last->snapshot.clients[1].kingdom, "Blue");
}

TEST_F(NetworkTest, WhatAClientMustNotSendDropsItWithTheReasonAndTheHostGoesOn) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    Net::ePacket desync;
    desync.kind = Net::eKind::Desync;
    MP::PeerMessage card;
    card.kind = MP::PeerMessage::eKind::Card;
    card.found.card.name = "Fake";
    card.found.card.location = "single_missions/sample:sample";
    card.found.card.maxPlayers = 2;
    Net::ePacket announce;
    announce.kind = Net::eKind::Message;
    announce.text = MP::EncodePeerMessage(card);
    Net::ePacket step;
    step.kind = Net::eKind::Turn;
    const std::vector<Case> cases = {
        {"a datagram that does not read", "\xC8", "unknown packet kind 200"},
        {"a packet only a host sends", Net::EncodePacket(desync), "a client sends no such packet"},
        {"a session of its own", Net::EncodePacket(announce), "a client announces no session"},
        {"a step before any game", Net::EncodePacket(step), "a step outside a started game"},
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Reconnect()) << c.what;
        received.clear();
        xConsole::eCapture console;
        Send(c.bytes);
        ASSERT_TRUE(Until([&] { return disconnected; })) << c.what;
        EXPECT_NE(console.Text().find(std::string("dropped client peer 1: ") + c.reason), std::string::npos) << c.what << console.Text();
        ASSERT_FALSE(received.empty()) << c.what;
        EXPECT_EQ(received.back().kind, Net::eKind::Bye) << c.what;
        EXPECT_EQ(received.back().text, c.reason) << c.what;
        EXPECT_EQ(MP::GetSessionClients().size(), 1u) << c.what << ": the host's session goes on";
        connected = disconnected = false;
    }
}

TEST_F(NetworkTest, APacketOfAnySizeOverTheLimitIsDroppedWithItsReasonAsOneAtTheLimit) {
    // A packet that does not read at or below the limit, and one over it up to what ENet may hold:
    // each drops its sender with the reason, none passes without a word.
    struct Case {
        std::size_t size;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {Net::MAX_PACKET_BYTES - 1, "65534 bytes after the packet"},
        {Net::MAX_PACKET_BYTES, "65535 bytes after the packet"},
        {Net::MAX_PACKET_BYTES + 1, "packet of 65537 bytes, more than 65536"},
        {300000, "packet of 300000 bytes, more than 65536"},
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Reconnect()) << c.size;
        received.clear();
        xConsole::eCapture console;
        Send(std::string(c.size, '\x05'));  // a wait, then bytes left over
        ASSERT_TRUE(Until([&] { return disconnected; })) << c.size << " bytes: " << console.Text();
        EXPECT_NE(console.Text().find(": " + c.reason), std::string::npos) << console.Text();
        ASSERT_FALSE(received.empty()) << c.size;
        EXPECT_EQ(received.back().kind, Net::eKind::Bye) << c.size;
        EXPECT_EQ(received.back().text, c.reason);
        connected = false;
    }
}

TEST_F(NetworkTest, ConnectionsThatNeverJoinAreDroppedAfterAFewSecondsAndAPlayerJoinsThen) {
    HoldClock();
    // The places the client left free, taken by connections that never join.
    for (int i = 1; i < MP::MAX_PLAYERS - 1; ++i) {
        others.push_back(enet_host_create(nullptr, 1, 2, 0, 0));
        ASSERT_NE(others.back(), nullptr);
        ASSERT_NE(Connect(others.back()), nullptr);
    }
    ASSERT_TRUE(Until([&] { return othersConnected == MP::MAX_PLAYERS - 2; }));
    Join();  // the client that connected first joins at once
    xConsole::eCapture console;
    Advance(MP::Network::JOIN_MS - 1);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(othersDropped, 0) << "not before the time";
    EXPECT_EQ(console.Text(), "");
    Advance(1);
    ASSERT_TRUE(Until([&] { return othersDropped == MP::MAX_PLAYERS - 2; })) << console.Text();
    EXPECT_NE(console.Text().find("dropped client peer 2: no join within 5000 ms"), std::string::npos) << console.Text();
    EXPECT_NE(console.Text().find("dropped client peer 15: no join within 5000 ms"), std::string::npos) << console.Text();
    EXPECT_FALSE(disconnected) << "a player in the session stays";
    EXPECT_EQ(MP::GetSessionClients().size(), 2u);
    // A place is free for the next player.
    ENetHost* next = enet_host_create(nullptr, 1, 2, 0, 0);
    others.push_back(next);
    ASSERT_NE(Connect(next), nullptr);
    ASSERT_TRUE(Until([&] { return othersConnected == MP::MAX_PLAYERS - 1; }));
}

// A lobby request the host does not grant - a kingdom another player holds, one the mission does not
// offer - is a line for the asker (Note), no connection message that would step its game out of
// the room: the asker stays, with the kingdom and readiness it had.
TEST_F(NetworkTest, AKingdomRequestTheHostDoesNotGrantLeavesTheAskerInTheRoomAsItWas) {
    Join();
    Game::Multiplayer::Library::CurrentSession()->kingdoms = std::vector<std::string>{"Red", "Blue"};
    MP::SelectKingdom("Red");
    SendMessage(MP::PeerMessage::eKind::Kingdom, "Blue");
    SendMessage(MP::PeerMessage::eKind::Ready);
    ASSERT_TRUE(Until([&] { return Reply(MP::EV_CLIENT_READY) != nullptr; }));
    struct Case {
        const char* kingdom;
        const char* note;
    };
    for (const Case& c : {Case{"Red", "The kingdom Red is taken"}, Case{"Green", "The mission has no kingdom \"Green\" for a player"}}) {
        SCOPED_TRACE(c.kingdom);
        received.clear();
        TestSupport::EventRecorder events{MP::EV_CONNECTION_MESSAGE, MP::EV_KINGDOM_TAKEN, MP::EV_CLIENT_LEFT};
        xConsole::eCapture console;
        SendMessage(MP::PeerMessage::eKind::Kingdom, c.kingdom);
        const auto note = [&]() -> const Net::ePacket* {
            for (const Net::ePacket& packet : received)
                if (packet.kind == Net::eKind::Note) return &packet;
            return nullptr;
        };
        ASSERT_TRUE(Until([&] { return note() != nullptr; })) << console.Text();
        EXPECT_EQ(note()->text, c.note);
        EXPECT_EQ(Reply(MP::EV_CONNECTION_MESSAGE), nullptr) << "no connection message";
        EXPECT_EQ(events.received, std::vector<int>{}) << "nothing changed for the host's game either";
        EXPECT_EQ(console.Text().find("dropped"), std::string::npos) << console.Text();
        EXPECT_FALSE(disconnected);
        const std::vector<MP::SessionClient> clients = MP::GetSessionClients();
        ASSERT_EQ(clients.size(), 2u);
        EXPECT_EQ(clients[1].kingdom, "Blue");
        EXPECT_TRUE(clients[1].Ready);
    }
}

// A player's kingdom or ready request sent before it heard of the start reaches the host after it:
// it changes nothing and costs its sender nothing - a line on the host's console, no drop - and the
// player plays. A message that does not read still drops its sender.
TEST_F(NetworkTest, ALobbyRequestThatCrossesTheStartCostsThePlayerNothing) {
    Join();
    SendMessage(MP::PeerMessage::eKind::Kingdom, "Blue");
    SendMessage(MP::PeerMessage::eKind::Ready);
    ASSERT_TRUE(Until([&] { return Reply(MP::EV_CLIENT_READY) != nullptr; }));
    xConsole::eCapture console;
    ASSERT_TRUE(MP::StartMultiplayerGame(nullptr));
    // On their way before the start reached the client.
    SendMessage(MP::PeerMessage::eKind::Kingdom, "Red");
    SendMessage(MP::PeerMessage::eKind::Ready);
    const std::string line = "peer 0 takes no lobby request of peer 1: the game has already started";
    ASSERT_TRUE(Until([&] { return TestSupport::Occurrences(console.Text(), line) == 2; }, 20000)) << console.Text();
    EXPECT_EQ(console.Text().find("dropped"), std::string::npos) << console.Text();
    EXPECT_FALSE(disconnected);
    ASSERT_EQ(MP::GetSessionClients().size(), 2u);
    EXPECT_EQ(MP::GetSessionClients()[1].kingdom, "Blue");
    TestSupport::EventRecorder loaded{MP::EV_WAIT_USERS};
    ASSERT_TRUE(Until([&] { return !loaded.received.empty(); }, 20000)) << "the library loads the mission, then evWaitUsers";
    MP::LanWaitClientsServer();
    ASSERT_NO_FATAL_FAILURE(ClientLoadedAndWaits()) << "the player plays";
    EXPECT_FALSE(disconnected);
    // A message that does not read is no lobby request: its sender is dropped, in the game too.
    Net::ePacket broken;
    broken.kind = Net::eKind::Message;
    broken.text = "{kingdom";
    Send(Net::EncodePacket(broken));
    ASSERT_TRUE(Until([&] { return disconnected; })) << console.Text();
    EXPECT_NE(console.Text().find("dropped client peer 1: "), std::string::npos) << console.Text();
}

// Connection requests that are never answered take the host's places before any join: one source
// (address and port) has one handshake under way at a time, a handshake not done within the join
// window frees its place, and a requester for whom no place is free is told so at once (NoPlace)
// rather than left to resend for half a minute.
TEST_F(NetworkTest, UnansweredConnectionRequestsKeepNoJoinerOut) {
    HoldClock();
    Join();  // the fixture's client is in the session: the join window leaves it alone
    // Sockets that send connection requests and never read: every place but the last free one is
    // under way with them, and each sends a second request (a new one, not a resend) meanwhile.
    const int silentCount = MP::MAX_PLAYERS - 3;
    std::vector<ENetHost*> silent;
    const auto request = [&](ENetHost* from) {
        ASSERT_NE(Connect(from), nullptr);
        enet_host_flush(from);  // sends, reads nothing
    };
    for (int i = 0; i < silentCount; ++i) {
        silent.push_back(enet_host_create(nullptr, 4, 2, 0, 0));
        ASSERT_NE(silent.back(), nullptr);
        ASSERT_NO_FATAL_FAILURE(request(silent.back()));
    }
    for (int i = 0; i < 20; ++i) Frame();
    for (ENetHost* from : silent) ASSERT_NO_FATAL_FAILURE(request(from));
    for (int i = 0; i < 20; ++i) Frame();
    // A joiner arrives within the join window of those requests: a place is left for it.
    Advance(MP::Network::JOIN_MS / 2);
    others.push_back(enet_host_create(nullptr, 1, 2, 0, 0));
    ASSERT_NE(Connect(others.back()), nullptr);
    ASSERT_TRUE(Until([&] { return othersConnected == 1; }, 5000)) << "the last place is the joiner's";
    // One more finds none, and is told so at once.
    ENetHost* over = enet_host_create(nullptr, 1, 2, 0, 0);
    ASSERT_NE(over, nullptr);
    ASSERT_NE(Connect(over), nullptr);
    std::optional<enet_uint32> goodbye;
    const auto serviceOver = [&] {
        ENetEvent event;
        while (enet_host_service(over, &event, 0) > 0)
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) goodbye = event.data;
        return goodbye.has_value();
    };
    ASSERT_TRUE(Until(serviceOver, 5000)) << "no word for a requester without a place";
    EXPECT_EQ(*goodbye, static_cast<enet_uint32>(MP::Network::eGoodbye::NoPlace));
    enet_host_destroy(over);
    // The requests' join window passes: the handshakes never done free their places; the joiner's
    // own window has not.
    Advance(MP::Network::JOIN_MS - MP::Network::JOIN_MS / 2);
    for (int i = 0; i < 5; ++i) Frame();
    for (int i = 0; i < silentCount; ++i) {
        others.push_back(enet_host_create(nullptr, 1, 2, 0, 0));
        ASSERT_NE(others.back(), nullptr);
        ASSERT_NE(Connect(others.back()), nullptr);
    }
    ASSERT_TRUE(Until([&] { return othersConnected == 1 + silentCount; }, 5000)) << othersConnected << " connected";
    EXPECT_FALSE(disconnected);
    EXPECT_EQ(othersDropped, 0);
    for (ENetHost* from : silent) enet_host_destroy(from);
}

// A load blocks its peer for as long as its machine makes it take: a client is waited for past the
// time-out of play, and leaves only at the load's.
TEST_F(NetworkTest, AClientThatNeverLoadsLagsThenLeavesAfterTheLoadsTimeOutWhileTheHostGoesOn) {
    HoldClock();
    Join();
    TestSupport::EventRecorder events{MP::EV_LAG, MP::EV_CLIENT_LEFT, MP::EV_DONE};
    ASSERT_NO_FATAL_FAILURE(StartAndLoad());
    events.received.clear();
    xConsole::eCapture console;
    for (int i = 0; i < 5; ++i) Frame();
    Advance(MP::Network::LAG_MS - 1);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(events.received, std::vector<int>{}) << "no lag before its time";
    Advance(1);
    ASSERT_TRUE(Until([&] { return !events.received.empty(); }));
    EXPECT_EQ(events.received, std::vector<int>{MP::EV_LAG});
    EXPECT_NE(console.Text().find("client 1 lags: not loaded for 2000 ms"), std::string::npos) << console.Text();
    EXPECT_EQ(host->Phase(), MP::Network::ePhase::Waiting);
    Advance(MP::Network::TIMEOUT_MS - MP::Network::LAG_MS);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(events.received, std::vector<int>{MP::EV_LAG}) << "a client loading is not dropped at the time-out of play";
    EXPECT_EQ(MP::GetSessionClients().size(), 2u);
    Advance(MP::Network::LOAD_TIMEOUT_MS - MP::Network::TIMEOUT_MS - 1);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(host->Phase(), MP::Network::ePhase::Waiting) << "nor before the load's";
    Advance(1);
    ASSERT_TRUE(Until([&] { return host->Phase() == MP::Network::ePhase::Playing; })) << "the host plays on alone";
    ASSERT_TRUE(Until([&] { return events.received.size() >= 3; }));
    EXPECT_EQ(events.received, (std::vector<int>{MP::EV_LAG, MP::EV_CLIENT_LEFT, MP::EV_DONE})) << "it left, then the game plays";
    EXPECT_NE(console.Text().find("dropped client peer 1: not loaded for 300000 ms"), std::string::npos) << console.Text();
    EXPECT_EQ(MP::GetSessionClients().size(), 1u);
    ASSERT_TRUE(Until([&] { return disconnected; }));
    EXPECT_EQ(received.back().text, "not loaded for 300000 ms");
}

// ENet finds a connection dead when what it sent goes unacknowledged too long, on its own clock.
// A peer busy loading acknowledges nothing: from the game's start to the lock-step a connection
// has the load's time-out, not ENet's of play.
TEST_F(NetworkTest, AClientBusyLoadingKeepsItsConnectionPastENetsTimeOutOfPlay) {
    Join();
    TestSupport::EventRecorder left{MP::EV_CLIENT_LEFT};
    ASSERT_NO_FATAL_FAILURE(StartAndLoad());
    xConsole::eCapture console;
    // Only the host runs: its pings go unanswered while ENet's clock passes the most it waits in
    // play (20 s), though less than the bare client's own limit (30 s).
    const auto silence = [&] {
        for (int i = 0; i < 3; ++i) {
            enet_time_set(enet_time_get() + 1000);
            MP::Update(16, 16);
        }
        enet_time_set(enet_time_get() + 22000);
        for (int i = 0; i < 5; ++i) MP::Update(16, 16);
    };
    silence();
    EXPECT_EQ(left.received, std::vector<int>{}) << console.Text();
    EXPECT_EQ(MP::GetSessionClients().size(), 2u) << "the client is waited for while it loads";
    EXPECT_EQ(console.Text().find("is lost"), std::string::npos) << console.Text();
    // The client has loaded, answers and waits: the game plays.
    ASSERT_NO_FATAL_FAILURE(ClientLoadedAndWaits());
    EXPECT_FALSE(disconnected);
}

// A peer that does not look at its connections for longer than ENet's time-out of play (starved of
// CPU, or busy) finds on waking the acknowledgements that came meanwhile: they keep its
// connections, though ENet's clock passed its limit.
TEST_F(NetworkTest, AHostThatDidNotLookPastENetsTimeOutKeepsAClientThatAnswered) {
    Join();
    HoldClock();
    TestSupport::EventRecorder left{MP::EV_CLIENT_LEFT};
    xConsole::eCapture console;
    // The host answers a message; the client takes the answer and acknowledges it, and the
    // acknowledgement waits in the host's socket while the host does not look.
    const std::size_t before = received.size();
    SendMessage(MP::PeerMessage::eKind::Kingdom, "Blue");
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (received.size() == before && std::chrono::steady_clock::now() < end) {
        MP::Update(16, 16);
        ServiceClient(5);
    }
    ASSERT_GT(received.size(), before) << "the host's answer";
    while (ServiceClient(1)) {
    }
    Advance(25000);
    enet_time_set(enet_time_get() + 25000);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(left.received, std::vector<int>{}) << console.Text();
    EXPECT_EQ(console.Text().find("is lost"), std::string::npos) << console.Text();
    EXPECT_EQ(MP::GetSessionClients().size(), 2u);
    EXPECT_FALSE(disconnected);
}

// A client silent through a long load (slow, or frozen) plays on once it answers again. What the
// host sent it meanwhile waits for an acknowledgement that may never count - ENet stamps a datagram
// in 16 bits, and the acknowledgement of one sent more than half a minute earlier can read as
// stamped after the host's clock and be ignored - and its resend is as far off as its time-out grew
// through the silence, past the play's: the play's time-outs count from the lock-step's start.
TEST_F(NetworkTest, AClientSilentThroughALongLoadPlaysOnOnceItAnswers) {
    Join();
    HoldClock();
    TestSupport::EventRecorder left{MP::EV_CLIENT_LEFT};
    ASSERT_NO_FATAL_FAILURE(StartAndLoad());
    xConsole::eCapture console;
    // 130 s of the client's load, inside the load's limit: the host's pings go unanswered, their
    // resends ever further apart, and none of them is acknowledged.
    ClientSilentInTheLoad(130, true);
    // The client has loaded, answers and waits: the game plays, for longer than the last resend
    // of the load waits.
    ASSERT_NO_FATAL_FAILURE(ClientLoadedAndWaits());
    ExpectTheClientKeptThrough(150, left, console);
}

// A client silent through a long load acknowledges, once it runs again, every resend that waited
// for it in its socket, the oldest too: those acknowledgements read its silence as the round trip,
// and a resend is timed by the round trip at its first send. A datagram of the play lost early is
// resent within seconds all the same, not when that round trip says - later than the play's
// time-out, which would end a connection that answers.
TEST_F(NetworkTest, AClientWhoseSilenceReadsAsItsRoundTripHasADatagramLostInPlayResent) {
    Join();
    HoldClock();
    TestSupport::EventRecorder left{MP::EV_CLIENT_LEFT};
    ASSERT_NO_FATAL_FAILURE(StartAndLoad());
    xConsole::eCapture console;
    ClientSilentInTheLoad(130, false);
    while (ServiceClient(1)) {
    }
    ASSERT_NO_FATAL_FAILURE(ClientLoadedAndWaits());
    // The host's next datagram, a ping, goes astray.
    enet_time_set(enet_time_get() + 1000);
    MP::Update(16, 16);
    ASSERT_GT(LoseWhatReachedTheClient(), 0) << "the host sent its client nothing to lose";
    ExpectTheClientKeptThrough(150, left, console);
}

// Every stretch in which the client does not look at its connections, however late in the game,
// reads on the host as a round trip as long as the stretch: what the host sends meanwhile is
// acknowledged only after it. A datagram lost after such a stretch is resent within seconds all the
// same, not when that round trip says (past the play's time-outs), and the client is kept.
TEST_F(NetworkTest, ADatagramLostAfterAClientsStretchInPlayIsResentWithinSeconds) {
    Join();
    HoldClock();
    TestSupport::EventRecorder left{MP::EV_CLIENT_LEFT};
    ASSERT_NO_FATAL_FAILURE(Play());
    xConsole::eCapture console;
    for (int stretch : {8, 4}) {
        SCOPED_TRACE(format("a stretch of %1% s", stretch).str());
        ClientSilentInTheLoad(stretch, false);
        while (ServiceClient(1)) {
        }
        // The host reads the acknowledgements; then its answer to the client's next request goes
        // astray.
        enet_time_set(enet_time_get() + 1000);
        MP::Update(16, 16);
        Net::ePacket refresh;
        refresh.kind = Net::eKind::Refresh;
        Send(Net::EncodePacket(refresh));
        enet_time_set(enet_time_get() + 1000);
        MP::Update(16, 16);
        ASSERT_GT(LoseWhatReachedTheClient(), 0) << "the host sent its client nothing to lose";
        const std::size_t before = received.size();
        int seconds = 0;
        while (received.size() == before && seconds < 60) {
            enet_time_set(enet_time_get() + 1000);
            Frame();
            ++seconds;
        }
        EXPECT_LE(seconds, 3) << "the resend of the lost datagram";
    }
    ExpectTheClientKeptThrough(60, left, console);
}

// A joiner that does not run right after its connection (starved of CPU, or stopped) is not turned
// away for its own stretch: the join window counts only the time it is heard, ENet's time-out its
// silence. It joins once it runs.
TEST_F(NetworkTest, AJoinerSilentRightAfterItsConnectionJoinsOnceItRuns) {
    HoldClock();
    xConsole::eCapture console;
    // 8 s in which only the host runs, a frame a second: the client answers nothing.
    for (int i = 0; i < 8; ++i) {
        Advance(1000);
        enet_time_set(enet_time_get() + 1000);
        MP::Update(16, 16);
    }
    Join();
    EXPECT_EQ(console.Text().find("no join"), std::string::npos) << console.Text();
    EXPECT_FALSE(disconnected);
    EXPECT_EQ(MP::GetSessionClients().size(), 2u);
}

// A game ends on a peer only once every peer still in it holds what it sent: a step of the host's
// lost on the way is not delivered until its resend is acknowledged.
TEST_F(NetworkTest, AHostsStepLostOnTheWayIsDeliveredOnlyOnceItsResendIsAcknowledged) {
    Join();
    ASSERT_NO_FATAL_FAILURE(Play());
    // The free steps played and the host's steps after them acknowledged: it waits for the client's.
    ASSERT_TRUE(Until([&] { return host->Step() >= MP::Network::DELAY_STEPS && host->Delivered(); }));
    // The client's step lets the host play one more; the host's step it sends then goes astray.
    Net::ePacket step;
    step.kind = Net::eKind::Turn;
    step.step = MP::Network::DELAY_STEPS;
    Send(Net::EncodePacket(step), 1);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (host->Step() <= MP::Network::DELAY_STEPS && std::chrono::steady_clock::now() < end) MP::Update(16, 16);
    ASSERT_GT(host->Step(), MP::Network::DELAY_STEPS);
    ASSERT_GT(LoseWhatReachedTheClient(), 0) << "the host sent its client nothing to lose";
    EXPECT_FALSE(host->Delivered());
    ASSERT_TRUE(Until([&] { return host->Delivered(); })) << "the resend, acknowledged";
}

TEST_F(NetworkTest, AClientThatSendsNoStepsLagsThenLeavesTheGameWhileTheHostGoesOn) {
    Join();
    host->SetTimeouts(50, 400);
    TestSupport::EventRecorder events{MP::EV_LAG, MP::EV_CLIENT_LEFT};
    Play();
    EXPECT_NE(xScene::eScene::the, nullptr);
    xConsole::eCapture console;
    ASSERT_TRUE(Until([&] { return events.received.size() >= 1; }, 5000)) << "a lag";
    EXPECT_NE(console.Text().find("client 1 lags: no step for 50 ms"), std::string::npos) << "in the console too: " << console.Text();
    EXPECT_EQ(host->Step(), MP::Network::DELAY_STEPS) << "the steps before the client's first one are free";
    ASSERT_TRUE(Until([&] { return events.received.size() >= 2; }, 5000)) << "then the client's leaving";
    EXPECT_EQ(events.received, (std::vector<int>{MP::EV_LAG, MP::EV_CLIENT_LEFT}));
    EXPECT_EQ(MP::GetSessionClients().size(), 1u);
    ASSERT_TRUE(Until([&] { return host->Step() > MP::Network::DELAY_STEPS + 2; })) << "the host plays on alone";
    ASSERT_TRUE(Until([&] { return disconnected; }));
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(received.back().kind, Net::eKind::Bye);
    EXPECT_EQ(received.back().text, "no step for 400 ms");
}

TEST_F(NetworkTest, AHostHeldByASilentClientWaitsOnItsConnectionsInsteadOfSpinning) {
    Join();
    host->SetTimeouts(60000, 120000);
    Play();
    ASSERT_TRUE(Until([&] { return host->Step() == MP::Network::DELAY_STEPS; })) << "held at the client's first step";
    // Frames that play nothing come no faster than one a wait: counted over a stretch of real time.
    const int stretchMs = 300;
    int frames = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(stretchMs);
    while (std::chrono::steady_clock::now() < end) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(host->Step(), MP::Network::DELAY_STEPS) << "still held";
    EXPECT_LE(frames, stretchMs / MP::Network::HELD_WAIT_MS + 3) << "frames in " << stretchMs << " ms while held";
    // A step that comes ends the wait: the host plays on.
    Net::ePacket step;
    step.kind = Net::eKind::Turn;
    step.step = MP::Network::DELAY_STEPS;
    Send(Net::EncodePacket(step), 1);
    ASSERT_TRUE(Until([&] { return host->Step() > MP::Network::DELAY_STEPS; }));
}

TEST_F(NetworkTest, AHostThatLeavesEndsItsSessionAndItsClientHearsAtOnce) {
    Join();
    host->SetTimeouts(60000, 120000);
    Play();
    // The client answers as a process of its own would while the host leaves.
    std::thread peer([&] {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(4);  // ENet's time-out is longer
        while (!disconnected && std::chrono::steady_clock::now() < end) ServiceClient(10);
    });
    host->Leave();
    peer.join();
    EXPECT_TRUE(disconnected) << "a goodbye, not a time-out";
    EXPECT_NE(Reply(MP::EV_SERVER_LOST), nullptr) << "the session's end went out before the goodbye";
    EXPECT_TRUE(MP::GetSessionClients().empty()) << "the host's session is over";
    // The transport carries nothing more.
    xConsole::eCapture console;
    for (int i = 0; i < 3; ++i) MP::Update(16, 16);
    EXPECT_EQ(console.Text(), "");
}

TEST_F(NetworkTest, AClientsGoodbyeIsItsDepartureAtOnce) {
    // The client's game stopped (its mission did not load): it says so and goes, and its own
    // disconnect may never come (it ends before a busy host took the goodbye).
    Join();
    TestSupport::EventRecorder left{MP::EV_CLIENT_LEFT};
    xConsole::eCapture console;
    Net::ePacket bye;
    bye.kind = Net::eKind::Bye;
    // The loader's report names the file by its path on the client's disk and ends in the cause:
    // the host's line carries it whole.
    const std::string level = "multiplayer_missions/four_kings:four_kings";
    bye.text = "the mission " + level + " did not load: /home/player/" + std::string(180, 'd') + "/map/four_kings/level.map(0): error: level \"" +
               level + "\" was not loaded: the map file does not exist";
    ASSERT_LE(bye.text.size(), Net::MAX_TEXT_BYTES);
    Send(Net::EncodePacket(bye));
    ASSERT_TRUE(Until([&] { return !left.received.empty(); })) << "the client's departure, at once";
    EXPECT_EQ(MP::GetSessionClients().size(), 1u);
    EXPECT_NE(console.Text().find("Client 1 (Beta) left the session: it says: " + bye.text + "\n"), std::string::npos) << console.Text();
    EXPECT_FALSE(host->IsRemote(1)) << "its connection closed";
    EXPECT_TRUE(Until([&] { return disconnected; })) << "the host hangs up";
}

// A client says goodbye and ends while the host does not look (busy loading, or starved): the
// host's next look sends first (a ping that fell due), and the system's word that the client's
// port is closed comes back before the goodbye still waiting in the socket is read. What the
// client said is its departure's cause, named once.
TEST_F(NetworkTest, AClientsGoodbyeWaitingWhenItsPortClosedIsItsDepartureCause) {
    Join();
    // All the host sent is taken and acknowledged: what it sends next is what falls due.
    for (int i = 0; i < 5; ++i) Frame();
    TestSupport::EventRecorder left{MP::EV_CLIENT_LEFT};
    xConsole::eCapture console;
    Net::ePacket bye;
    bye.kind = Net::eKind::Bye;
    bye.text = "the mission did not load";
    Send(Net::EncodePacket(bye));
    // The process ends: its socket closes, its goodbye unread by the host.
    enet_host_destroy(client);
    client = nullptr;
    // ENet's clock alone passes the ping interval: the host's next look sends to the closed port.
    enet_time_set(enet_time_get() + 2000);
    ASSERT_TRUE(Until([&] { return !left.received.empty(); }, 5000)) << console.Text();
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(TestSupport::Occurrences(console.Text(), "Client 1 (Beta) left the session: it says: " + bye.text + "\n"), 1) << console.Text();
    EXPECT_EQ(console.Text().find("its port is closed"), std::string::npos) << console.Text();
    EXPECT_EQ(left.received.size(), 1u);
    EXPECT_EQ(MP::GetSessionClients().size(), 1u);
}

// The goodbye a bare peer finds once it services again (a process busy until now): the data of
// ENet's disconnect, or -1 when none came within a bound shorter than ENet's time-out.
int64_t GoodbyeFound(ENetHost* peer) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    std::vector<Net::ePacket> ignored;
    ENetEvent event;
    while (std::chrono::steady_clock::now() < end) {
        if (enet_host_service(peer, &event, 10) <= 0) continue;
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) return event.data;
        if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
    }
    return -1;
}

// Peers on their way into the host's session, each silent from a point on (a process busy
// loading): `taken`, whose connection the host took (its card on the way, not acknowledged);
// `halfway`, that heard the host's answer to its connection while the host never heard its
// acknowledgement.
class NetworkGoodbyeTest : public NetworkTest {
protected:
    void TearDown() override {
        for (ENetHost* peer : {taken, halfway})
            if (peer) enet_host_destroy(peer);
        NetworkTest::TearDown();
    }
    void OnTheirWay() {
        taken = enet_host_create(nullptr, 1, 2, 0, 0);
        halfway = enet_host_create(nullptr, 1, 2, 0, 0);
        ASSERT_TRUE(taken && halfway);
        Connect(taken);
        Connect(halfway);
        std::vector<Net::ePacket> ignored;
        bool takenIn = false;
        bool halfwayIn = false;
        ASSERT_TRUE(Until([&] {
            if (!takenIn && ServiceBare(taken, 0, ignored) == ENET_EVENT_TYPE_CONNECT) {
                takenIn = true;
                enet_host_flush(taken);  // its acknowledgement goes out, then it is busy
            }
            if (!halfwayIn) halfwayIn = ServiceBare(halfway, 0, ignored) == ENET_EVENT_TYPE_CONNECT;
            return takenIn && halfwayIn && host->IsRemote(2);
        })) << "the host took the first connection, the second is halfway in";
    }
    // Nobody answered while the host left: each finds its goodbye once it looks.
    void ExpectSessionEndedGoodbyes() {
        const int64_t ended = static_cast<int64_t>(MP::Network::eGoodbye::SessionEnded);
        EXPECT_EQ(GoodbyeFound(client), ended) << "the member";
        EXPECT_EQ(GoodbyeFound(taken), ended) << "a connection the host took, its card not acknowledged";
        EXPECT_EQ(GoodbyeFound(halfway), ended) << "a connection halfway in";
    }

    ENetHost* taken = nullptr;
    ENetHost* halfway = nullptr;
};

TEST_F(NetworkGoodbyeTest, AHostThatLeavesTellsEveryConnectionJoinedOrNotThatTheSessionEnded) {
    Join();
    OnTheirWay();
    host->Leave();
    ExpectSessionEndedGoodbyes();
    // One that connects while the program ends hears only the goodbye.
    ENetHost* late = enet_host_create(nullptr, 1, 2, 0, 0);
    ASSERT_NE(late, nullptr);
    Connect(late);
    int64_t heard = -1;
    Until([&] {
        ENetEvent event;
        if (enet_host_service(late, &event, 0) > 0 && event.type == ENET_EVENT_TYPE_DISCONNECT) heard = event.data;
        return heard >= 0;
    });
    enet_host_destroy(late);
    EXPECT_EQ(heard, static_cast<int64_t>(MP::Network::eGoodbye::SessionEnded)) << "a connection after the leave";
}

TEST_F(NetworkGoodbyeTest, AHostWhoseProgramEndsWithItsSessionTellsItsPeersThatTheSessionEnded) {
    Join();
    OnTheirWay();
    // The program's end after its actions (a wait given up among them): the game's shut-down ends
    // the session, whose replies are never delivered, then the transport ends.
    MP::Done();
    MP::SetTransport(nullptr);
    host.reset();
    ExpectSessionEndedGoodbyes();
}

// Beta (the fixture's client) leaves a session of three, in the lobby or while the peers load:
// on purpose, or its process ends without a word (its socket closed). The host names it at once
// with the cause and tells Gamma, who stays; after a departure in the load the others play.
struct eNamedCase {
    const char* what;
    bool loading;
    bool onPurpose;
    const char* cause;
};

void PrintTo(const eNamedCase& c, std::ostream* out) { *out << c.what; }

class NetworkNamedDepartureTest : public NetworkTest, public ::testing::WithParamInterface<eNamedCase> {
protected:
    NetworkNamedDepartureTest() { places = 3; }
    void TearDown() override {
        if (gamma) enet_host_destroy(gamma);
        NetworkTest::TearDown();
    }
    // Frames of the host and Beta, Gamma's packets read, until `done` or a bound well below any
    // time-out of a silent peer.
    bool UntilWithGamma(const std::function<bool()>& done) {
        return Until([&] {
            while (ServiceBare(gamma, 0, gammaReceived) != ENET_EVENT_TYPE_NONE) {
            }
            return done();
        }, 5000);
    }
    void GammaSends(const Net::ePacket& packet) {
        const std::string bytes = Net::EncodePacket(packet);
        enet_peer_send(gammaToHost, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
        enet_host_flush(gamma);
    }
    const Net::ePacket* GammaHeardLeft() const {
        for (const Net::ePacket& packet : gammaReceived)
            if (packet.kind == Net::eKind::Left) return &packet;
        return nullptr;
    }

    ENetHost* gamma = nullptr;
    ENetPeer* gammaToHost = nullptr;
    std::vector<Net::ePacket> gammaReceived;
};

TEST_P(NetworkNamedDepartureTest, TheHostNamesTheLeaverWithItsCauseToEveryOtherPeer) {
    const eNamedCase& c = GetParam();
    Join();
    gamma = enet_host_create(nullptr, 1, 2, 0, 0);
    ASSERT_NE(gamma, nullptr);
    gammaToHost = Connect(gamma);
    ASSERT_TRUE(UntilWithGamma([&] { return host->IsRemote(2); }));
    GammaSends(MessagePacket(MP::PeerMessage::eKind::Join, "Gamma"));
    ASSERT_TRUE(UntilWithGamma([&] { return MP::GetSessionClients().size() == 3; }));
    if (c.loading) {
        ASSERT_NO_FATAL_FAILURE(StartAndLoad());
        Net::ePacket wait;
        wait.kind = Net::eKind::Wait;
        GammaSends(wait);
        for (int i = 0; i < 5; ++i) Frame();
        ASSERT_EQ(host->Phase(), MP::Network::ePhase::Waiting) << "Beta has not loaded";
    }
    xConsole::eCapture console;
    if (c.onPurpose) {
        SendMessage(MP::PeerMessage::eKind::Leave);
    } else {
        // The process ends: its socket closes without a goodbye.
        enet_host_destroy(client);
        client = nullptr;
    }
    ASSERT_TRUE(UntilWithGamma([&] { return GammaHeardLeft() != nullptr; })) << c.what << ": " << console.Text();
    const std::string line = std::string("Client 1 (Beta) left the session: ") + c.cause;
    EXPECT_EQ(TestSupport::Occurrences(console.Text(), line), 1) << console.Text();
    const Net::ePacket& left = *GammaHeardLeft();
    EXPECT_EQ(left.clientId, 1u);
    EXPECT_EQ(left.sender, "Beta");
    EXPECT_EQ(left.text, c.cause);
    EXPECT_EQ(MP::GetSessionClients().size(), 2u);
    if (c.loading) {
        EXPECT_TRUE(UntilWithGamma([&] { return host->Phase() == MP::Network::ePhase::Playing; })) << "the others play";
    }
}

INSTANTIATE_TEST_SUITE_P(Departures, NetworkNamedDepartureTest,
                         ::testing::Values(eNamedCase{"LeavesTheLobby", false, true, "it left on purpose"},
                                           eNamedCase{"EndsInTheLobby", false, false, "its port is closed"},
                                           eNamedCase{"LeavesDuringTheLoad", true, true, "it left on purpose"},
                                           eNamedCase{"EndsDuringTheLoad", true, false, "its port is closed"}),
                         [](const ::testing::TestParamInfo<eNamedCase>& info) { return std::string(info.param.what); });

TEST_F(NetworkTest, AClientWhoseWorldDiffersStopsTheGameAtThatQuantWithTheWorldSaved) {
    TestSupport::TempFolder folder;
    host->SetSaveFolder(folder.Path().string());
    Join();
    Play();
    // The client's empty steps let the host play past the first second of game time.
    uint32_t sent = MP::Network::DELAY_STEPS;
    ASSERT_TRUE(Until([&] {
        while (sent < host->Step() + MP::Network::DELAY_STEPS) {
            Net::ePacket step;
            step.kind = Net::eKind::Turn;
            step.step = sent++;
            Send(Net::EncodePacket(step), 1);
        }
        return host->Step() > 70;
    }, 20000));
    const uint32_t quant = 63;  // at 16 ms a step, the first whole second is past after 63
    Net::ePacket hash;
    hash.kind = Net::eKind::Hash;
    hash.quant = quant;
    hash.hash = MP::Network::WorldHash() ^ 1;
    xConsole::eCapture console;
    Send(Net::EncodePacket(hash));
    ASSERT_TRUE(Until([&] { return host->Phase() == MP::Network::ePhase::Stopped; }));
    EXPECT_NE(host->StopReason().find("differ at quant 63"), std::string::npos) << host->StopReason();
    EXPECT_NE(console.Text().find("The multiplayer game stops: the worlds of this peer and client 1 differ at quant 63"), std::string::npos);
    ASSERT_TRUE(Until([&] {
        for (const Net::ePacket& packet : received)
            if (packet.kind == Net::eKind::Desync) return packet.quant == 63;
        return false;
    })) << "the client is told the quant too";
    const std::string saved = TestSupport::TempFolder::Read(folder / "Alpha-quant63.sav");
    EXPECT_NE(saved.find("{clock 1008}"), std::string::npos) << "the world as hashed after 63 quanta";
    const uint32_t stoppedAt = host->Step();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(host->Step(), stoppedAt) << "the game holds";
    ASSERT_TRUE(Until([&] { return disconnected; })) << "a stopped peer leaves: nobody waits for it";
}

// A step's mark: which client's step of which number the host ran, as an order to the kingdom
// the leaver plays.
class StepMark : public Game::UserAction {
public:
    static inline std::vector<std::pair<uint32_t, int>> ran;  // sender, step
    void Save(xIo::xSdl::eWriter& w) override { w << m_step; }
    void Load(xIo::xSdl::eReader& r) override { r >> m_step; }
    void Execute() override {
        if (SenderControlsKingdom("Blue")) ran.emplace_back(Sender(), m_step);
    }
    string ClassName() const override { return "StepMark"; }
    int m_step = 0;
};

std::string MarkOf(int step) {
    StepMark mark;
    mark.m_step = step;
    xIo::eMemoryStream stream(64);
    xIo::xSdl::eWriter writer(stream);
    writer.begb("action") << mark.ClassName();
    mark.Save(writer);
    writer.endbl();
    writer.Close();
    return stream.Take();
}

// A third peer beside the fixture's client: a bare ENet client too.
struct eThird {
    ENetHost* host = nullptr;
    ENetPeer* server = nullptr;
    bool connected = false;
    std::vector<Net::ePacket> received;
    void Service() {
        for (ENetEventType type; (type = ServiceBare(host, 0, received)) != ENET_EVENT_TYPE_NONE;)
            if (type == ENET_EVENT_TYPE_CONNECT) connected = true;
    }
    void Send(const Net::ePacket& packet, int channel) {
        const std::string bytes = Net::EncodePacket(packet);
        enet_peer_send(server, static_cast<enet_uint8>(channel), enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
        enet_host_flush(host);
    }
};

enum class eLeaving { Disconnect, LeaveMessage, DroppedPacket };

class NetworkDepartureTest : public NetworkTest, public ::testing::WithParamInterface<eLeaving> {
protected:
    NetworkDepartureTest() { places = 3; }
    void SetUp() override {
        Game::RegisterUserAction<StepMark>("StepMark");
        StepMark::ran.clear();
        NetworkTest::SetUp();
    }
    void TearDown() override {
        if (third.host) enet_host_destroy(third.host);
        NetworkTest::TearDown();
        Game::UnregisterUserAction("StepMark");
    }
    void Frame3() {
        Frame();
        third.Service();
    }
    bool Until3(const std::function<bool()>& done, int ms = 10000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frame3();
        }
        return true;
    }
    static Net::ePacket Turn(uint32_t step, bool marked) {
        Net::ePacket turn;
        turn.kind = Net::eKind::Turn;
        turn.step = step;
        if (marked) turn.actions = {MarkOf(static_cast<int>(step))};
        return turn;
    }
    eThird third;
};

TEST_P(NetworkDepartureTest, AClientLeavingWithStepsOnTheWayStopsAtTheStepTheHostAnnouncesToTheOthers) {
    const uint32_t DELAY = MP::Network::DELAY_STEPS;
    host->SetTimeouts(60000, 120000);
    Join();  // Beta: client 1, the one that leaves
    SendMessage(MP::PeerMessage::eKind::Kingdom, "Blue");
    ASSERT_TRUE(Until([&] { return Reply(MP::EV_KINGDOM_TAKEN) != nullptr; }));
    third.host = enet_host_create(nullptr, 1, 2, 0, 0);
    ASSERT_NE(third.host, nullptr);
    ENetAddress address;
    enet_address_set_host(&address, "127.0.0.1");
    address.port = host->Port();
    third.server = enet_host_connect(third.host, &address, 2, 0);
    ASSERT_TRUE(Until3([&] { return third.connected; }));
    third.Send(MessagePacket(MP::PeerMessage::eKind::Join, "Delta"), 0);
    ASSERT_TRUE(Until3([&] { return MP::GetSessionClients().size() == 3; }));

    TestSupport::EventRecorder loaded{MP::EV_WAIT_USERS};
    ASSERT_TRUE(MP::StartMultiplayerGame(nullptr));
    ASSERT_TRUE(Until3([&] { return !loaded.received.empty(); }, 20000));
    MP::LanWaitClientsServer();
    Net::ePacket wait;
    wait.kind = Net::eKind::Wait;
    Send(Net::EncodePacket(wait));
    third.Send(wait, 0);
    ASSERT_TRUE(Until3([&] { return host->Phase() == MP::Network::ePhase::Playing; }));

    // Delta keeps up with the host to step 20; Beta runs a delay ahead of it, as a client may.
    const uint32_t heldAt = 20;
    uint32_t betaSent = DELAY;
    uint32_t deltaSent = DELAY;
    ASSERT_TRUE(Until3([&] {
        while (deltaSent < std::min(host->Step() + DELAY, heldAt)) third.Send(Turn(deltaSent++, false), 1);
        while (betaSent < std::min(host->Step() + 2 * DELAY, heldAt + DELAY)) {
            Net::ePacket turn = Turn(betaSent++, true);
            Send(Net::EncodePacket(turn), 1);
        }
        return host->Step() == heldAt && betaSent == heldAt + DELAY;
    }, 20000));
    const uint32_t lastOfBeta = betaSent - 1;
    // Every step Beta sent reached Delta through the host before Beta goes.
    const auto relayed = [&](uint32_t step) {
        for (const Net::ePacket& packet : third.received)
            if (packet.kind == Net::eKind::Turn && packet.clientId == 1 && packet.step == step) return true;
        return false;
    };
    ASSERT_TRUE(Until3([&] { return relayed(lastOfBeta); }));

    std::vector<MP::Network::eDeparture> told;
    host->SetDepartureListener([&](const MP::Network::eDeparture& departure) { told.push_back(departure); });
    switch (GetParam()) {
        case eLeaving::Disconnect:
            enet_peer_disconnect(server, 0);
            enet_host_flush(client);
            break;
        case eLeaving::LeaveMessage: SendMessage(MP::PeerMessage::eKind::Leave); break;
        case eLeaving::DroppedPacket: Send("\xC8"); break;
    }
    const auto departure = [&]() -> const Net::ePacket* {
        for (const Net::ePacket& packet : third.received)
            if (packet.kind == Net::eKind::Depart) return &packet;
        return nullptr;
    };
    ASSERT_TRUE(Until3([&] { return departure() != nullptr; })) << "Delta hears of the departure";
    EXPECT_EQ(departure()->clientId, 1u);
    EXPECT_EQ(departure()->step, lastOfBeta + 1) << "every step Beta sent runs, the ones in flight too";
    EXPECT_EQ(host->Step(), heldAt) << "announced before the host played on";
    ASSERT_EQ(told.size(), 1u) << "the host's player is told once";
    EXPECT_EQ(told[0].Line(), "multiplayer: the game goes on without Beta (client 1) from step " + std::to_string(lastOfBeta + 1))
        << "by the lobby's name, though the session no longer holds it";
    bool after = false;
    for (const Net::ePacket& packet : third.received) {
        if (packet.kind == Net::eKind::Depart) after = true;
        EXPECT_FALSE(after && packet.kind == Net::eKind::Turn && packet.clientId == 1) << "a step of Beta after its departure";
    }

    // Delta plays on with the host, past the leaver's last step.
    const uint32_t end = lastOfBeta + 2 * DELAY;
    ASSERT_TRUE(Until3([&] {
        while (deltaSent < std::min(host->Step() + DELAY, end + DELAY)) third.Send(Turn(deltaSent++, false), 1);
        return host->Step() >= end;
    }, 20000));
    for (int i = 0; i < 3; ++i) Frame3();
    std::vector<std::pair<uint32_t, int>> expected;
    for (uint32_t step = DELAY; step <= lastOfBeta; ++step) expected.emplace_back(1u, static_cast<int>(step));
    EXPECT_EQ(StepMark::ran, expected) << "the host ran Beta's steps, as Beta's, up to the one announced and none after";
}

std::string WayName(const ::testing::TestParamInfo<eLeaving>& info) {
    switch (info.param) {
        case eLeaving::Disconnect: return "Disconnect";
        case eLeaving::LeaveMessage: return "LeaveMessage";
        case eLeaving::DroppedPacket: return "DroppedPacket";
    }
    return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(ThreeWays, NetworkDepartureTest,
                         ::testing::Values(eLeaving::Disconnect, eLeaving::LeaveMessage, eLeaving::DroppedPacket), WayName);

TEST(NetworkJoinTest, APasswordNeverLeavesTheJoiningProcess) {
    ASSERT_TRUE(NetTest::StartSampleScenes());
    std::string error;
    // Nobody listens there: the refusal comes before anything is sent.
    std::unique_ptr<MP::Network> joining = MP::Network::Join("127.0.0.1", 9, "Beta", error);
    ASSERT_TRUE(joining) << error;
    MP::PeerMessage join;
    join.kind = MP::PeerMessage::eKind::Join;
    join.name = "Beta";
    join.password = "s3cr3t";
    TestSupport::EventRecorder events{MP::EV_CONNECTION_MESSAGE};
    EXPECT_FALSE(joining->SendMessage(MP::Network::HOST_PEER, MP::EncodePeerMessage(join)));
    MP::Loopback::Deliver();
    EXPECT_EQ(events.received, (std::vector<int>{MP::EV_CONNECTION_MESSAGE}));
    joining.reset();
    NetTest::EndSampleScenes();
}

// A joiner in the lobby, its host a bare ENet host on 127.0.0.1 that sends what a host's end, a
// refusal, a drop or an ordinary lobby reply puts on the wire: the joiner knows at once when its
// host will take it no further, and why, and takes no ordinary reply for an end.
struct eLobbyCase {
    const char* what;
    bool inSessionFirst;              // the host's record puts the joiner in the session first
    std::vector<Net::ePacket> sent;   // then these
    std::optional<MP::Network::eGoodbye> hangUp;  // then the host closes the connection with this goodbye
    int lastReply;                    // the reply the joiner's game gets last (0: none awaited)
    std::string end;                  // LobbyEnd then
};

void PrintTo(const eLobbyCase& c, std::ostream* out) { *out << c.what; }

// How the host closes the connection at the end of a case.
constexpr std::optional<MP::Network::eGoodbye> PLAIN = MP::Network::eGoodbye::Plain;
constexpr std::optional<MP::Network::eGoodbye> ENDED = MP::Network::eGoodbye::SessionEnded;
constexpr std::optional<MP::Network::eGoodbye> STAYS = std::nullopt;
constexpr std::optional<MP::Network::eGoodbye> NO_PLACE = MP::Network::eGoodbye::NoPlace;

Net::ePacket LobbySnapshot(bool inSession) {
    Net::ePacket packet;
    packet.kind = Net::eKind::Snapshot;
    packet.snapshot.inSession = inSession;
    if (inSession) {
        packet.snapshot.card.id = MP::GUID{1, 2, 3, 4};
        packet.snapshot.card.name = "Den";
        packet.snapshot.card.location = "single_missions/sample:sample";
        packet.snapshot.card.maxPlayers = 2;
        packet.snapshot.card.version = "1.0.p:en";
        packet.snapshot.you = 1;
        MP::SessionClient host;
        host.id = MP::HOST_CLIENT;
        host.Name = "Alpha";
        MP::SessionClient me;
        me.id = 1;
        me.Name = "Beta";
        packet.snapshot.clients = {host, me};
    }
    return packet;
}

Net::ePacket LobbyReply(int id, const std::string& text = "") {
    Net::ePacket packet;
    packet.kind = Net::eKind::Reply;
    packet.replyId = id;
    packet.payload = text.empty() ? Net::ePayload::None : Net::ePayload::Text;
    packet.body = text;
    return packet;
}

// The answer to the joiner's own leave: 7100030 naming it.
Net::ePacket LobbyLeft() {
    Net::ePacket packet = LobbyReply(MP::EV_CLIENT_LEFT);
    packet.payload = Net::ePayload::ClientId;
    packet.clientId = 1;
    return packet;
}

Net::ePacket LobbyBye(const std::string& reason) {
    Net::ePacket packet;
    packet.kind = Net::eKind::Bye;
    packet.text = reason;
    return packet;
}

// A bare ENet host on 127.0.0.1 (a port of the system's choice), and a joiner of it installed as
// the transport, its LAN lobby open (it connects then) unless `lobby` is false.
void JoinBareHost(ENetHost*& bare, ENetAddress& bound, std::unique_ptr<MP::Network>& joiner, bool lobby = true) {
    ENetAddress any;
    enet_address_set_host(&any, "127.0.0.1");
    any.port = 0;
    bare = enet_host_create(&any, 1, 2, 0, 0);
    ASSERT_NE(bare, nullptr);
    ASSERT_EQ(enet_socket_get_address(bare->socket, &bound), 0);
    std::string error;
    joiner = MP::Network::Join("127.0.0.1", bound.port, "Beta", error);
    ASSERT_TRUE(joiner) << error;
    MP::SetTransport(joiner.get());
    MP::Init("profile", eCRC(), "@/user_content/", "uc", "1.0.p:en", nullptr);
    if (lobby) MP::LanActivateLobbyServices(true);
}

class NetworkLobbyEndTest : public ::testing::TestWithParam<eLobbyCase> {};

TEST_P(NetworkLobbyEndTest, AJoinerKnowsAtOnceWhenItsHostTakesItNoFurther) {
    const eLobbyCase& c = GetParam();
    ASSERT_TRUE(NetTest::StartSampleScenes());
    ENetAddress bound{};
    ENetHost* bare = nullptr;
    std::unique_ptr<MP::Network> joiner;
    ASSERT_NO_FATAL_FAILURE(JoinBareHost(bare, bound, joiner));
    TestSupport::EventRecorder replies{MP::EV_SERVER_LOST, MP::EV_CONNECTION_MESSAGE, MP::EV_CLIENT_LEFT};
    xConsole::eCapture console;
    ENetPeer* peer = nullptr;
    std::vector<Net::ePacket> ignored;
    // Both sides in turn, until `done` or a bound of real time.
    const auto until = [&](const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            MP::Update(16, 16);
            ENetEvent event;
            while (enet_host_service(bare, &event, 1) > 0) {
                if (event.type == ENET_EVENT_TYPE_CONNECT) peer = event.peer;
                if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
            }
        }
        return done();
    };
    const auto send = [&](const Net::ePacket& packet) {
        const std::string bytes = Net::EncodePacket(packet);
        enet_peer_send(peer, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
        enet_host_flush(bare);
    };
    ASSERT_TRUE(until([&] { return peer != nullptr; })) << "the joiner connects";
    if (c.inSessionFirst) {
        send(LobbySnapshot(true));
        ASSERT_TRUE(until([] { return !MP::GetSessionClients().empty(); })) << "the joiner is in the session";
    }
    for (const Net::ePacket& packet : c.sent) send(packet);
    if (c.hangUp) enet_peer_disconnect_later(peer, static_cast<enet_uint32>(*c.hangUp));
    enet_host_flush(bare);
    if (c.end.empty()) {
        ASSERT_TRUE(until([&] { return !replies.received.empty() && replies.received.back() == c.lastReply; })) << c.what;
    } else {
        until([&] { return !joiner->LobbyEnd().empty(); });
    }
    EXPECT_EQ(joiner->LobbyEnd(), c.end) << c.what;
    // A lost host is said by the network, once; the caller ending on another end says that one.
    const bool lost = c.end == "the connection to the host is lost";
    EXPECT_EQ(joiner->LobbyEndSaid(), lost) << c.what;
    if (!c.end.empty()) {
        EXPECT_EQ(TestSupport::Occurrences(console.Text(), c.end), lost ? 1 : 0) << c.what << console.Text();
    }
    EXPECT_EQ(joiner->Phase(), MP::Network::ePhase::Lobby) << c.what << ": no game to stop";
    MP::SetTransport(nullptr);
    joiner.reset();
    enet_host_destroy(bare);
    NetTest::EndSampleScenes();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NetworkLobbyEndTest,
    ::testing::Values(
        // The host's leave: its record without the session, then 7100066.
        eLobbyCase{"the host ends its session", true, {LobbySnapshot(false), LobbyReply(MP::EV_SERVER_LOST)}, PLAIN, 0,
                   "the host ended the session"},
        // A host's goodbye says so by itself, whatever the joiner took before it.
        eLobbyCase{"the host's goodbye ends the session", true, {}, ENDED, 0, "the host ended the session"},
        eLobbyCase{"the host's goodbye before any join", false, {}, ENDED, 0, "the host ended the session"},
        eLobbyCase{"the join turned away", false, {LobbySnapshot(false), LobbyReply(MP::EV_CONNECTION_MESSAGE, "The session is full")},
                   STAYS, 0, "turned away by the host: The session is full"},
        eLobbyCase{"put out by the host", true, {LobbySnapshot(false), LobbyReply(MP::EV_CONNECTION_MESSAGE, "Disconnected by the host")},
                   STAYS, 0, "turned away by the host: Disconnected by the host"},
        // The join window's drop: the reason, then the connection's end, which says no more.
        eLobbyCase{"dropped by the join window", false, {LobbyBye("no join within 5000 ms")}, PLAIN, 0,
                   "dropped by the host: no join within 5000 ms"},
        eLobbyCase{"the host gone without a word", true, {}, PLAIN, 0, "the connection to the host is lost"},
        // Its handshake let go (its place freed for others), or no place free for it at all.
        eLobbyCase{"the host has no place for it", false, {}, NO_PLACE, 0, "the host has no free place"},
        // What a joiner in the session hears on the way is no end.
        eLobbyCase{"its kingdom taken by another", true, {LobbyReply(MP::EV_CONNECTION_MESSAGE, "The kingdom B is taken")}, STAYS,
                   MP::EV_CONNECTION_MESSAGE, ""},
        eLobbyCase{"its own leave answered", true, {LobbySnapshot(false), LobbyLeft()}, STAYS, MP::EV_CLIENT_LEFT, ""}),
    [](const ::testing::TestParamInfo<eLobbyCase>& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name.push_back(*c);
        return name;
    });

// The joiner's updates alone (its host busy, or gone) until its lobby ends or `ms` passed.
void UpdateJoiner(const MP::Network& joiner, std::chrono::milliseconds ms) {
    const auto end = std::chrono::steady_clock::now() + ms;
    while (joiner.LobbyEnd().empty() && std::chrono::steady_clock::now() < end) {
        MP::Update(16, 16);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Where nothing listens (no host, or one that has just closed) the joiner's lobby ends at once with
// that reason, long before the transport's own limit of 30 s; a host that is there but slow to
// answer, as a host starved of CPU is, is waited for.
TEST(NetworkNoHostTest, AJoinerEndsAtOnceWhereNothingListensAndWaitsForASlowHost) {
    ASSERT_TRUE(NetTest::StartSampleScenes());
    {
        SCOPED_TRACE("nothing listens");
        ENetAddress bound{};
        ENetHost* closed = nullptr;
        std::unique_ptr<MP::Network> joiner;
        ASSERT_NO_FATAL_FAILURE(JoinBareHost(closed, bound, joiner));
        enet_host_destroy(closed);
        const auto from = std::chrono::steady_clock::now();
        UpdateJoiner(*joiner, std::chrono::seconds(10));
        EXPECT_EQ(joiner->LobbyEnd(), "no host answered at 127.0.0.1:" + std::to_string(bound.port));
        EXPECT_LT(std::chrono::steady_clock::now() - from, std::chrono::seconds(5)) << "the system's refusal, not a time-out";
        EXPECT_EQ(joiner->Phase(), MP::Network::ePhase::Lobby);
        MP::SetTransport(nullptr);
    }
    {
        SCOPED_TRACE("a host slow to answer");
        ENetAddress bound{};
        ENetHost* slow = nullptr;
        std::unique_ptr<MP::Network> joiner;
        ASSERT_NO_FATAL_FAILURE(JoinBareHost(slow, bound, joiner));
        xConsole::eCapture console;
        // Longer than any wait of a few of the joiner's frames, shorter than ENet's limit.
        UpdateJoiner(*joiner, std::chrono::seconds(4));
        EXPECT_EQ(joiner->LobbyEnd(), "") << "a host that takes its time is no missing host";
        // The host looks at last: the connection completes.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        ENetEvent event;
        while (console.Text().find("Connected to the host") == std::string::npos && std::chrono::steady_clock::now() < end) {
            while (enet_host_service(slow, &event, 1) > 0)
                if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
            MP::Update(16, 16);
        }
        EXPECT_NE(console.Text().find("Connected to the host"), std::string::npos) << console.Text();
        EXPECT_EQ(joiner->LobbyEnd(), "");
        MP::SetTransport(nullptr);
        joiner.reset();
        enet_host_destroy(slow);
    }
    NetTest::EndSampleScenes();
}

// A joiner whose connection request its host never took (the host's program ended as it came):
// once the host's port has closed the joiner knows at once, wherever ENet's resends of the request
// stand - they back off, the next one here 8 s after the host's end.
TEST(NetworkNoHostTest, AJoinerFindsItsHostGoneAtOnceHoweverLongItsRequestWentUnanswered) {
    ASSERT_TRUE(NetTest::StartSampleScenes());
    ENetAddress bound{};
    ENetHost* silent = nullptr;
    std::unique_ptr<MP::Network> joiner;
    ASSERT_NO_FATAL_FAILURE(JoinBareHost(silent, bound, joiner));
    // The host never looks at its connections: what comes is read off its socket unanswered, and
    // ENet's datagrams counted (the request, then its resends after 0.5, 1.5, 3.5 and 7.5 s).
    int requests = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (requests < 5 && std::chrono::steady_clock::now() < end) {
        MP::Update(16, 16);
        char data[2048];
        ENetBuffer buffer;
        buffer.data = data;
        buffer.dataLength = sizeof data;
        ENetAddress from{};
        for (int got; (got = enet_socket_receive(silent->socket, &from, &buffer, 1)) > 0;)
            if (got > 1) ++requests;  // one byte is no ENet datagram
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(requests, 5) << "the request and its resends";
    ASSERT_EQ(joiner->LobbyEnd(), "") << "a host slow to answer is waited for";
    enet_host_destroy(silent);
    const auto from = std::chrono::steady_clock::now();
    UpdateJoiner(*joiner, std::chrono::seconds(20));
    EXPECT_EQ(joiner->LobbyEnd(), "no host answered at 127.0.0.1:" + std::to_string(bound.port));
    EXPECT_LT(std::chrono::steady_clock::now() - from, std::chrono::seconds(5)) << "the system's word, not ENet's next resend";
    EXPECT_EQ(joiner->Phase(), MP::Network::ePhase::Lobby);
    MP::SetTransport(nullptr);
    joiner.reset();
    NetTest::EndSampleScenes();
}

// Both sides in turn until the bare host took the joiner's connection and the joiner says it is
// connected; the bare host's side of the connection.
ENetPeer* ConnectBareHost(ENetHost* bare, const xConsole::eCapture& console) {
    ENetPeer* peer = nullptr;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((!peer || console.Text().find("Connected to the host") == std::string::npos) && std::chrono::steady_clock::now() < end) {
        MP::Update(16, 16);
        ENetEvent event;
        while (enet_host_service(bare, &event, 1) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) peer = event.peer;
            if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        }
    }
    return console.Text().find("Connected to the host") == std::string::npos ? nullptr : peer;
}

// The sample's scenes, a joiner and the bare host it joined, connected: the bare host's side of the
// connection in `peer`.
void JoinAndConnectBareHost(ENetHost*& bare, ENetAddress& bound, std::unique_ptr<MP::Network>& joiner, ENetPeer*& peer) {
    ASSERT_TRUE(NetTest::StartSampleScenes());
    ASSERT_NO_FATAL_FAILURE(JoinBareHost(bare, bound, joiner));
    const xConsole::eCapture console;
    peer = ConnectBareHost(bare, console);
    ASSERT_NE(peer, nullptr);
}

// A host that answers late (its program slow to start, or stopped) is waited for: the connection
// it then takes keeps nothing of that wait, and a datagram of it unanswered for a moment is no
// silence of half a minute. One that does not answer within 30 s of the joiner's own clock is
// missing.
TEST(NetworkNoHostTest, AJoinerWhoseHostAnswersLateKeepsItsConnectionAndOneThatNeverAnswersIsMissing) {
    ASSERT_TRUE(NetTest::StartSampleScenes());
    {
        SCOPED_TRACE("a host that answers after 25 s");
        ENetAddress bound{};
        ENetHost* late = nullptr;
        std::unique_ptr<MP::Network> joiner;
        ASSERT_NO_FATAL_FAILURE(JoinBareHost(late, bound, joiner));
        xConsole::eCapture console;
        // 25 s of ENet's clock in which the host does not look: the request and its resends wait in
        // its socket.
        for (int i = 0; i < 25; ++i) {
            enet_time_set(enet_time_get() + 1000);
            MP::Update(16, 16);
        }
        ASSERT_EQ(joiner->LobbyEnd(), "");
        ASSERT_NE(ConnectBareHost(late, console), nullptr);
        // The host is busy for a moment: what the joiner sent waits past its resend.
        for (int i = 0; i < 3; ++i) {
            enet_time_set(enet_time_get() + 1000);
            MP::Update(16, 16);
        }
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        ENetEvent event;
        while (joiner->LobbyEnd().empty() && std::chrono::steady_clock::now() < end) {
            while (enet_host_service(late, &event, 1) > 0)
                if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
            MP::Update(16, 16);
        }
        EXPECT_EQ(joiner->LobbyEnd(), "") << console.Text();
        MP::SetTransport(nullptr);
        joiner.reset();
        enet_host_destroy(late);
    }
    {
        SCOPED_TRACE("a host that never answers");
        uint64_t now = xPlatform::RealTimeCounter();
        xPlatform::SetRealTimeSource([&] { return now; });
        ENetAddress bound{};
        ENetHost* silent = nullptr;
        std::unique_ptr<MP::Network> joiner;
        ASSERT_NO_FATAL_FAILURE(JoinBareHost(silent, bound, joiner));
        for (int i = 0; i < 3; ++i) MP::Update(16, 16);
        now += static_cast<uint64_t>(MP::Network::CONNECT_WAIT_MS - 1) * 1000000u;
        for (int i = 0; i < 3; ++i) MP::Update(16, 16);
        EXPECT_EQ(joiner->LobbyEnd(), "") << "not before its time";
        now += 1000000u;
        MP::Update(16, 16);
        EXPECT_EQ(joiner->LobbyEnd(), "no host answered at 127.0.0.1:" + std::to_string(bound.port));
        xPlatform::SetRealTimeSource({});
        MP::SetTransport(nullptr);
        joiner.reset();
        enet_host_destroy(silent);
    }
    NetTest::EndSampleScenes();
}

// A joiner connected to its host: a host that is there but silent (a stopped or starved process)
// is waited for, ENet's time-out of 20 s; once the host's port closes (its process ended
// without a goodbye) the system says so and the joiner's lobby ends at once, naming the host.
TEST(NetworkLostHostTest, AJoinerEndsAtOnceWhenItsHostsPortClosesAndWaitsForASilentHost) {
    ENetAddress bound{};
    ENetHost* bare = nullptr;
    std::unique_ptr<MP::Network> joiner;
    ENetPeer* peer = nullptr;
    ASSERT_NO_FATAL_FAILURE(JoinAndConnectBareHost(bare, bound, joiner, peer));
    // Longer than the joiner's pings go unanswered before it looks again, shorter than ENet's limit.
    UpdateJoiner(*joiner, std::chrono::seconds(3));
    EXPECT_EQ(joiner->LobbyEnd(), "") << "a silent host is no lost host";
    enet_host_destroy(bare);
    const auto from = std::chrono::steady_clock::now();
    UpdateJoiner(*joiner, std::chrono::seconds(10));
    EXPECT_EQ(joiner->LobbyEnd(), "the host at 127.0.0.1:" + std::to_string(bound.port) + " is gone: its port is closed");
    EXPECT_LT(std::chrono::steady_clock::now() - from, std::chrono::seconds(5)) << "the system's word, not a time-out";
    EXPECT_EQ(joiner->Phase(), MP::Network::ePhase::Lobby);
    MP::SetTransport(nullptr);
    joiner.reset();
    NetTest::EndSampleScenes();
}

// A joiner that found its host's session as the host ended (its goodbye, or its port closed, taken
// in the same look at the connections as the card: the host's end came between the card and the
// join, as on a loaded machine) makes no join: the host's sessions go with its connection. Only the
// lobby's end says what happened - no error of the library, which would otherwise take the join for
// one to a peer of this process, and no text for the game to show. A join asked for later fails.
struct eGoneHostCase {
    const char* what;
    bool portClosed;  // else the host's goodbye: the session ended
    const char* end;  // LobbyEnd then ("%1%": the host's port)
};

void PrintTo(const eGoneHostCase& c, std::ostream* out) { *out << c.what; }

class NetworkGoneHostTest : public ::testing::TestWithParam<eGoneHostCase> {};

TEST_P(NetworkGoneHostTest, AJoinerMakesNoJoinToAHostWhoseConnectionIsGone) {
    const eGoneHostCase& c = GetParam();
    ENetAddress bound{};
    ENetHost* bare = nullptr;
    std::unique_ptr<MP::Network> joiner;
    ENetPeer* peer = nullptr;
    ASSERT_NO_FATAL_FAILURE(JoinAndConnectBareHost(bare, bound, joiner, peer));
    const xDebug::eCapture errors;
    TestSupport::EventRecorder shown{MP::EV_CONNECTION_MESSAGE};
    MP::PeerMessage card;
    card.kind = MP::PeerMessage::eKind::Card;
    card.found.card = LobbySnapshot(true).snapshot.card;
    card.found.players = 1;
    // The card as the joiner's look at its connections reads it, the host's end behind it.
    ASSERT_TRUE(MP::Loopback::ReceiveFromPeer(MP::Network::HOST_PEER, 0, MP::EncodePeerMessage(card)));
    ASSERT_EQ(MP::GetFoundSessions().size(), 1u);
    if (c.portClosed) {
        enet_host_destroy(bare);
        bare = nullptr;
    } else {
        enet_peer_disconnect(peer, static_cast<enet_uint32>(MP::Network::eGoodbye::SessionEnded));
        enet_host_flush(bare);
    }
    UpdateJoiner(*joiner, std::chrono::seconds(10));
    // A join would go in one of the updates that follow the end.
    for (int i = 0; i < 3; ++i) MP::Update(16, 16);
    EXPECT_EQ(joiner->LobbyEnd(), format(c.end, bound.port).str()) << c.what;
    EXPECT_TRUE(MP::GetFoundSessions().empty()) << "the sessions of a host that is gone";
    EXPECT_TRUE(errors.Errors().empty()) << errors.Texts().front();
    EXPECT_TRUE(shown.received.empty()) << "a text for the game to show, beside the lobby's end";
    EXPECT_FALSE(MP::LanJoinSession(card.found.card.id, ""));
    MP::Loopback::Deliver();
    EXPECT_TRUE(errors.Errors().empty()) << errors.Texts().front();
    MP::SetTransport(nullptr);
    joiner.reset();
    if (bare) enet_host_destroy(bare);
    NetTest::EndSampleScenes();
}

INSTANTIATE_TEST_SUITE_P(Ends, NetworkGoneHostTest,
                         ::testing::Values(eGoneHostCase{"TheHostsGoodbye", false, "the host ended the session"},
                                           eGoneHostCase{"ItsPortClosed", true, "the host at 127.0.0.1:%1% is gone: its port is closed"}),
                         [](const ::testing::TestParamInfo<eGoneHostCase>& info) { return std::string(info.param.what); });

// A joiner whose program ends while its host is busy (not looking at its connections): with nothing
// for the host to read it closes its connection at once, so the host does not wait for ENet's
// time-out; with its last word on the way (here the goodbye of a joiner that dropped its host) it
// does not, and the host reads the word when it looks again - a goodbye forced at once would lose
// it, as ENet drops what a connection brought but was not yet read when its goodbye comes.
// The bare host sends what no host sends: the joiner drops it, saying why in its Bye - its last word
// ("a host sends no such packet"), not yet read by the bare host.
void DropTheBareHost(ENetHost* bare, ENetPeer* peer, const MP::Network& joiner) {
    Net::ePacket wait;
    wait.kind = Net::eKind::Wait;
    const std::string bytes = Net::EncodePacket(wait);
    enet_peer_send(peer, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
    enet_host_flush(bare);
    UpdateJoiner(joiner, std::chrono::seconds(10));
    ASSERT_NE(joiner.LobbyEnd(), "");
}

// The bare host's side of a joiner's end: it reads what comes until the connection's goodbye
// (`goodbye`) or `within` passed; the reason of the joiner's Bye, if one came.
std::string HearTheJoiner(ENetHost* bare, std::chrono::milliseconds within, bool& goodbye) {
    std::string said;
    const auto end = std::chrono::steady_clock::now() + within;
    ENetEvent event;
    while (!goodbye && std::chrono::steady_clock::now() < end) {
        if (enet_host_service(bare, &event, 10) <= 0) continue;
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) goodbye = true;
        if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
        Net::ePacket packet;
        std::string error;
        if (Net::DecodePacket(event.packet->data, event.packet->dataLength, packet, error) && packet.kind == Net::eKind::Bye)
            said = packet.text;
        enet_packet_destroy(event.packet);
    }
    return said;
}

TEST(NetworkJoinerEndTest, AJoinerForcesItsGoodbyeOnABusyHostUnlessItsLastWordIsOnTheWay) {
    for (const bool lastWord : {false, true}) {
        SCOPED_TRACE(lastWord ? "its goodbye on the way" : "nothing to say");
        ENetAddress bound{};
        ENetHost* bare = nullptr;
        std::unique_ptr<MP::Network> joiner;
        ENetPeer* peer = nullptr;
        ASSERT_NO_FATAL_FAILURE(JoinAndConnectBareHost(bare, bound, joiner, peer));
        if (lastWord) {
            ASSERT_NO_FATAL_FAILURE(DropTheBareHost(bare, peer, *joiner));
        } else {
            // The bare host is busy from here on: the joiner's pings go unanswered.
            UpdateJoiner(*joiner, std::chrono::seconds(1));
        }
        // Then the joiner's program ends.
        MP::SetTransport(nullptr);
        joiner.reset();
        bool goodbye = false;
        const std::string said = HearTheJoiner(bare, std::chrono::seconds(3), goodbye);  // shorter than ENet's time-out
        if (lastWord) {
            EXPECT_EQ(said, "a host sends no such packet") << "the joiner's last word reaches the host";
        } else {
            EXPECT_TRUE(goodbye) << "the joiner's goodbye, forced, not ENet's time-out";
        }
        enet_host_destroy(bare);
        NetTest::EndSampleScenes();
    }
}

// On a link that loses datagrams a joiner's last word can be lost on its way: the joiner's end
// resends it until its host has it, as only the joiner can, rather than leave its host to find it
// silent and lost half a minute later.
TEST(NetworkJoinerEndTest, AJoinersLastWordLostOnTheWayIsResentBeforeItsProgramEnds) {
    ENetAddress bound{};
    ENetHost* bare = nullptr;
    std::unique_ptr<MP::Network> joiner;
    ENetPeer* peer = nullptr;
    ASSERT_NO_FATAL_FAILURE(JoinAndConnectBareHost(bare, bound, joiner, peer));
    ASSERT_NO_FATAL_FAILURE(DropTheBareHost(bare, peer, *joiner));
    // Whatever reaches the bare host in the next 400 ms as the joiner's program ends - its last word
    // and the first resends - is lost on the way; then the host answers.
    int datagrams = 0;
    std::string said;
    std::thread host([&] {
        char lost[4096];
        ENetBuffer buffer{lost, sizeof lost};
        ENetAddress from;
        const auto answers = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
        while (std::chrono::steady_clock::now() < answers) {
            while (enet_socket_receive(bare->socket, &from, &buffer, 1) > 0) ++datagrams;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        bool goodbye = false;
        said = HearTheJoiner(bare, std::chrono::seconds(10), goodbye);
    });
    MP::SetTransport(nullptr);
    joiner.reset();
    host.join();
    ASSERT_GT(datagrams, 0) << "the joiner sent nothing to lose";
    EXPECT_EQ(said, "a host sends no such packet") << "the joiner's last word, resent, reaches the host";
    enet_host_destroy(bare);
    NetTest::EndSampleScenes();
}

// A joiner whose program is slow to open its LAN lobby makes no connection before it: the host's
// join window, which counts from the connection, cannot run out while the joiner starts.
TEST(NetworkJoinTest, AJoinerConnectsOnlyOnceItsLobbyIsOpen) {
    ASSERT_TRUE(NetTest::StartSampleScenes());
    ENetAddress bound{};
    ENetHost* bare = nullptr;
    std::unique_ptr<MP::Network> joiner;
    ASSERT_NO_FATAL_FAILURE(JoinBareHost(bare, bound, joiner, false));
    const xConsole::eCapture console;
    bool connected = false;
    // Frames of both sides, each waiting for the bare host's events a while: time enough for a
    // connection on this machine's loopback many times over.
    for (int i = 0; i < 100 && !connected; ++i) {
        MP::Update(16, 16);
        ENetEvent event;
        while (enet_host_service(bare, &event, 2) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) connected = true;
            if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        }
    }
    EXPECT_FALSE(connected) << "a connection before the joiner could ask to join";
    MP::LanActivateLobbyServices(true);
    EXPECT_NE(ConnectBareHost(bare, console), nullptr) << "the joiner connects with its lobby open: " << console.Text();
    EXPECT_EQ(joiner->LobbyEnd(), "");
    MP::SetTransport(nullptr);
    joiner.reset();
    enet_host_destroy(bare);
    NetTest::EndSampleScenes();
}

// A joiner playing a game with a bare host (its session's record, start and steps sent by the test),
// the bare host's side of the connection in `peer`.
struct eJoinerInPlay {
    ENetAddress bound{};
    ENetHost* bare = nullptr;
    std::unique_ptr<MP::Network> joiner;
    ENetPeer* peer = nullptr;

    ~eJoinerInPlay() {
        xPlatform::SetRealTimeSource({});
        MP::SetTransport(nullptr);
        joiner.reset();
        if (bare) enet_host_destroy(bare);
        NetTest::EndSampleScenes();
    }
    void Send(const Net::ePacket& packet, int channel = 0) {
        const std::string bytes = Net::EncodePacket(packet);
        enet_peer_send(peer, static_cast<enet_uint8>(channel), enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
        enet_host_flush(bare);
    }
    // Frames of both sides, the scene playing what the joiner's gate grants, until `done` or a
    // bound of real time.
    bool Until(const std::function<bool()>& done, int ms = 10000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!done() && std::chrono::steady_clock::now() < end) {
            const int granted = MP::Update(16, 16);
            if (granted > 0 && xScene::eScene::the) xScene::eScene::the->Quant(static_cast<uint32_t>(granted));
            ENetEvent event;
            while (bare && enet_host_service(bare, &event, 0) > 0)
                if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        }
        return done();
    }
    // The session of the host Alpha (client 0), this joiner Beta (1) and the `others` after them;
    // the start, its synchronisation, the joiner's load and wait, the host's word that all wait.
    void Play(const std::vector<MP::SessionClient>& others = {}) {
        ASSERT_NO_FATAL_FAILURE(JoinAndConnectBareHost(bare, bound, joiner, peer));
        Net::ePacket record = LobbySnapshot(true);
        record.snapshot.card.maxPlayers = static_cast<int>(2 + others.size());
        record.snapshot.clients.insert(record.snapshot.clients.end(), others.begin(), others.end());
        Send(record);
        ASSERT_TRUE(Until([&] { return MP::GetSessionClients().size() == 2 + others.size(); }));
        TestSupport::EventRecorder loaded{MP::EV_WAIT_USERS};
        Net::ePacket start;
        start.kind = Net::eKind::Start;
        start.seedState = 12345;
        Send(start);
        Send(LobbyReply(MP::EV_DONE));
        ASSERT_TRUE(Until([&] { return !loaded.received.empty(); }, 20000)) << "the joiner loads the mission";
        MP::LanWaitClientsClient();
        Send(LobbyReply(MP::EV_DONE));
        ASSERT_TRUE(Until([&] { return joiner->Phase() == MP::Network::ePhase::Playing; }));
    }
    // The host's steps from the first after the free ones to `last`.
    void HostSteps(uint32_t last) {
        for (uint32_t step = MP::Network::DELAY_STEPS; step <= last; ++step) {
            Net::ePacket turn;
            turn.kind = Net::eKind::Turn;
            turn.step = step;
            turn.clientId = MP::HOST_CLIENT;
            Send(turn, 1);
        }
    }
};

// A joiner in a game of three, its host a bare ENet host: while the host answers, a joiner held by
// the other joiner's missing step alone waits for the host's word on it past its own time-out (the
// host's count of it may have begun later), names the departure the host announces and plays on;
// a host whose own step is missing is dropped after the time-out.
TEST(NetworkHeldJoinerTest, AJoinerHeldByAnotherJoinerWaitsForItsHostsDecision) {
    eJoinerInPlay game;
    MP::SessionClient delta;
    delta.id = 2;
    delta.Name = "Delta";
    ASSERT_NO_FATAL_FAILURE(game.Play({delta}));
    MP::Network* joiner = game.joiner.get();
    joiner->SetTimeouts(50, 400);
    std::vector<MP::Network::eDeparture> departures;
    joiner->SetDepartureListener([&](const MP::Network::eDeparture& departure) { departures.push_back(departure); });
    const auto send = [&](const Net::ePacket& packet, int channel = 0) { game.Send(packet, channel); };
    const auto until = [&](const std::function<bool()>& done, int ms = 10000) { return game.Until(done, ms); };
    // Real time stands still from here on but for `advance`.
    uint64_t now = xPlatform::RealTimeCounter();
    xPlatform::SetRealTimeSource([&] { return now; });
    const auto advance = [&](int ms) { now += static_cast<uint64_t>(ms) * 1000000u; };
    // The host's steps up to 20 (no further than four delays ahead) and Delta's up to 9, relayed:
    // Delta is gone from step 10.
    const uint32_t DELAY = MP::Network::DELAY_STEPS;
    const uint32_t deltaLast = 9, hostLast = 20;
    for (uint32_t step = DELAY; step <= hostLast; ++step) {
        Net::ePacket turn;
        turn.kind = Net::eKind::Turn;
        turn.step = step;
        turn.clientId = MP::HOST_CLIENT;
        send(turn, 1);
        if (step > deltaLast) continue;
        turn.clientId = 2;
        send(turn, 1);
    }
    xConsole::eCapture console;
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) until([] { return false; }, 2);
    };
    ASSERT_TRUE(until([&] { return joiner->Step() == deltaLast + 1; })) << joiner->Step();
    frames(5);
    advance(100);
    ASSERT_TRUE(until([&] { return console.Text().find("client 2 lags: no step for 50 ms") != std::string::npos; })) << console.Text();
    advance(1000);  // well past the joiner's own time-out
    frames(20);
    EXPECT_EQ(joiner->Phase(), MP::Network::ePhase::Playing) << joiner->StopReason();
    EXPECT_EQ(joiner->Step(), deltaLast + 1) << "held by Delta";
    EXPECT_EQ(console.Text().find("The multiplayer game stops"), std::string::npos) << console.Text();
    // The host's decision: Delta departs from the step it lacks.
    Net::ePacket depart;
    depart.kind = Net::eKind::Depart;
    depart.clientId = 2;
    depart.step = deltaLast + 1;
    send(depart, 1);
    ASSERT_TRUE(until([&] { return joiner->Step() == hostLast + 1; })) << joiner->Step() << console.Text();
    ASSERT_EQ(departures.size(), 1u);
    EXPECT_EQ(departures[0].Line(), "multiplayer: the game goes on without Delta (client 2) from step 10");
    // Then the host's own step is missing: the joiner drops it after its time-out.
    frames(5);
    advance(1000);
    ASSERT_TRUE(until([&] { return joiner->Phase() == MP::Network::ePhase::Stopped; })) << console.Text();
    EXPECT_EQ(joiner->StopReason(), "no step for 400 ms");
}

// A joiner out of the session while its game runs says its own cause: its own leave, answered by
// the host's record without it, is "this peer left the session", never that the host ended the
// session, which the host's own end still is.
TEST(NetworkJoinerStopTest, AJoinerOutOfARunningGameSaysItsOwnCause) {
    for (const bool ownLeave : {true, false}) {
        SCOPED_TRACE(ownLeave ? "its own leave" : "the host's end");
        eJoinerInPlay game;
        ASSERT_NO_FATAL_FAILURE(game.Play());
        if (ownLeave) MP::LeaveSession();
        game.Send(LobbySnapshot(false));
        ASSERT_TRUE(game.Until([&] { return game.joiner->Phase() == MP::Network::ePhase::Stopped; }));
        EXPECT_EQ(game.joiner->StopReason(), ownLeave ? "this peer left the session" : "the host ended the session");
    }
}

// A host ends its game only once its joiner holds every step to the end and the host holds the
// joiner's: a joiner at its end whose host goes after it - its goodbye, or its port closed (its
// goodbye lost on the way) - has lost nothing and plays on to its own end (its program ends 0),
// while one short of its end stops with the cause.
TEST(NetworkJoinerEndTest, AJoinerAtItsEndWhoseHostEndsTheSessionEndsAsItsGameDoes) {
    struct eCase {
        const char* what;
        uint32_t limit;  // the joiner's last step; the host's steps go to 20
        bool goodbye;    // else the host's program ends without one: its port closes
        const char* cause;
        bool stops;
    };
    const eCase cases[] = {
        {"at its end, the host's goodbye", 15, true, "the host ended the session", false},
        {"at its end, the host's port closed", 15, false, "its port is closed", false},
        {"short of its end", 40, true, "the host ended the session", true},
    };
    for (const eCase& c : cases) {
        SCOPED_TRACE(c.what);
        eJoinerInPlay game;
        ASSERT_NO_FATAL_FAILURE(game.Play());
        xConsole::eCapture console;
        game.joiner->SetStepLimit(c.limit);
        game.HostSteps(20);
        ASSERT_TRUE(game.Until([&] { return game.joiner->Step() >= std::min<uint32_t>(c.limit, 21); })) << game.joiner->Step();
        if (c.goodbye) {
            enet_peer_disconnect(game.peer, static_cast<enet_uint32>(MP::Network::eGoodbye::SessionEnded));
        } else {
            enet_host_destroy(game.bare);
            game.bare = nullptr;
        }
        game.Until([&] { return console.Text().find(c.cause) != std::string::npos; });
        if (c.stops) {
            EXPECT_EQ(game.joiner->Phase(), MP::Network::ePhase::Stopped);
            EXPECT_EQ(game.joiner->StopReason(), c.cause);
        } else {
            EXPECT_EQ(game.joiner->Phase(), MP::Network::ePhase::Playing) << game.joiner->StopReason();
            EXPECT_TRUE(game.joiner->OthersReached(c.limit) && game.joiner->Delivered()) << "its --play is met";
            EXPECT_NE(console.Text().find("The host is gone after the game's last step: "), std::string::npos) << console.Text();
        }
    }
}

TEST(NetworkWorldTest, TheWorldsComparedLeaveOutEachPeersOwnCameraCurrentPlayerAndMusic) {
    const std::string world =
        "{clippers \"[auto]\" \"rect\" 0.0 0.0 128.0 128.0}\n"
        "{camera_serializer\n\t{camera\n\t\t{pos 16.0 9.0 0.0}\n\t}\n}\n"
        "{entity \"castle\" 1\n\t{name \"a } in a text\"}\n}\n"
        "{css_manager\n\t{saved_camera\n\t\t{pos 16.0 9.0 0.0}\n\t}\n}\n"
        "{player_manager\n\t{players {playerdata {name \"simulated_player_A\"}}}\n\t{currentplayer 1}\n}\n"
        "{musicstorer}\n"
        "{clock 1008}\n";
    EXPECT_EQ(MP::Network::SharedWorld(world),
              "{clippers \"[auto]\" \"rect\" 0.0 0.0 128.0 128.0}\n"
              "{entity \"castle\" 1\n\t{name \"a } in a text\"}\n}\n"
              "{player_manager\n\t{players {playerdata {name \"simulated_player_A\"}}}\n}\n"
              "{clock 1008}\n");
}

}  // namespace

namespace {

// Not a check of its own (skipped unless TARVANE_IDLE_PORT is set): the idle connections of the
// lobby measurement (tests/host/LobbyMemory.sh). It holds TARVANE_IDLE_COUNT (15) connections to
// the host listening on 127.0.0.1 at that port for TARVANE_IDLE_SECONDS (600), none of which ever
// joins; one the host drops connects again. At the end it says how many connections the host
// took and dropped.
TEST(NetworkIdleConnections, HoldIdleConnectionsToAHostOnThisMachine) {
    const char* port = std::getenv("TARVANE_IDLE_PORT");
    if (!port) GTEST_SKIP() << "the lobby measurement's helper: TARVANE_IDLE_PORT names the host's port";
    const auto number = [](const char* name, long fallback) {
        const char* text = std::getenv(name);
        return text ? std::strtol(text, nullptr, 10) : fallback;
    };
    const long count = number("TARVANE_IDLE_COUNT", MP::MAX_PLAYERS - 1);
    const long seconds = number("TARVANE_IDLE_SECONDS", 600);
    ASSERT_TRUE(count > 0 && count < MP::MAX_PLAYERS && seconds > 0);
    ASSERT_EQ(enet_initialize(), 0);
    ENetAddress address;
    enet_address_set_host(&address, "127.0.0.1");  // this machine only
    address.port = static_cast<enet_uint16>(std::strtoul(port, nullptr, 10));
    std::vector<ENetHost*> idle(static_cast<std::size_t>(count), nullptr);
    int connects = 0;
    int drops = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
        for (ENetHost*& one : idle) {
            if (!one) {
                one = enet_host_create(nullptr, 1, 2, 0, 0);
                ASSERT_NE(one, nullptr);
                ASSERT_NE(enet_host_connect(one, &address, 2, 0), nullptr);
            }
            ENetEvent event;
            bool gone = false;
            while (!gone && enet_host_service(one, &event, 0) > 0) {
                if (event.type == ENET_EVENT_TYPE_CONNECT) ++connects;
                if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
                if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                    ++drops;
                    gone = true;
                }
            }
            if (gone) {
                enet_host_destroy(one);
                one = nullptr;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));  // idle: no busy loop beside the host
    }
    // Gone with a goodbye, so the host frees their places at once for the player who comes next.
    for (ENetHost* one : idle)
        if (one) {
            for (std::size_t i = 0; i < one->peerCount; ++i)
                if (one->peers[i].state != ENET_PEER_STATE_DISCONNECTED) enet_peer_disconnect_now(&one->peers[i], 0);
            enet_host_destroy(one);
        }
    std::printf("idle connections: %d connected, %d dropped by the host\n", connects, drops);
    EXPECT_GT(drops, 0) << "the host drops connections that never join";
}

}  // namespace
