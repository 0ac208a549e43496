// The datagrams of the network transport: every kind writes and reads back to the same bytes, and
// what a peer may send wrong - sizes, counts, texts, kinds, fields cut short or left over - is
// refused with its reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/net/NetPacket.h"

namespace {

namespace MP = Game::Multiplayer;
namespace Net = Game::Multiplayer::Net;

std::string U16(unsigned v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string U32(uint32_t v) { return U16(v & 0xFFFF) + U16(v >> 16); }
std::string Text(const std::string& text) { return U16(static_cast<unsigned>(text.size())) + text; }

MP::SessionClient Client(uint32_t id, const std::string& name, const std::string& kingdom) {
    MP::SessionClient client;
    client.id = id;
    client.Name = name;
    client.kingdom = kingdom;
    client.Ready = true;
    client.networkHandle = 0x1000 + id;
    return client;
}

std::vector<Net::ePacket> OneOfEachKind() {
    std::vector<Net::ePacket> packets;
    Net::ePacket p;
    p.kind = Net::eKind::Message;
    p.text = "{chat \"hello\"}";
    packets.push_back(p);
    p = {};
    p.kind = Net::eKind::Snapshot;
    p.snapshot.inSession = true;
    p.snapshot.card.id = MP::GUID{{1, 2, 3}};
    p.snapshot.card.name = "Den";
    p.snapshot.card.location = "multiplayer_missions/four_kings:four_kings";
    p.snapshot.card.maxPlayers = 2;
    p.snapshot.card.version = "1.0.p:en";
    p.snapshot.started = true;
    p.snapshot.you = 1;
    p.snapshot.clients = {Client(0, "Alpha", "A"), Client(1, "Beta", "D")};
    packets.push_back(p);
    p = {};
    p.kind = Net::eKind::Reply;
    p.replyId = 7100034;
    p.payload = Net::ePayload::Kingdom;
    p.clientId = 1;
    p.body = "D";
    packets.push_back(p);
    p = {};
    p.kind = Net::eKind::Reply;
    p.replyId = 7100029;
    p.payload = Net::ePayload::Client;
    p.client = Client(2, "Cid", "");
    packets.push_back(p);
    p = {};
    p.kind = Net::eKind::Start;
    p.seedState = 0xDEADBEEF;
    p.seedCounter = 17;
    p.options = std::string("\0\x40\x1c\x46", 4);
    p.kingdoms = {"A", "D"};
    packets.push_back(p);
    p = {};
    p.kind = Net::eKind::Turn;
    p.step = 12;
    p.clientId = 1;
    p.actions = {"{action \"A\" 1}\n", "{action \"B\"}\n"};
    packets.push_back(p);
    p = {};
    p.kind = Net::eKind::Hash;
    p.quant = 63;
    p.hash = 0x12345678;
    packets.push_back(p);
    p = {};
    p.kind = Net::eKind::Depart;
    p.clientId = 2;
    p.step = 162;
    packets.push_back(p);
    p = {};
    p.kind = Net::eKind::Left;
    p.clientId = 2;
    p.sender = "Beta";
    p.text = "its port is closed";
    packets.push_back(p);
    p = {};
    p.kind = Net::eKind::Note;
    p.text = "The kingdom A is taken";
    packets.push_back(p);
    for (Net::eKind kind : {Net::eKind::Wait, Net::eKind::Refresh, Net::eKind::Desync, Net::eKind::Bye}) {
        p = {};
        p.kind = kind;
        packets.push_back(p);
    }
    return packets;
}

TEST(NetPacketTest, EveryKindReadsBackToTheSameBytes) {
    for (const Net::ePacket& packet : OneOfEachKind()) {
        const std::string bytes = Net::EncodePacket(packet);
        Net::ePacket read;
        std::string error;
        ASSERT_TRUE(Net::DecodePacket(bytes.data(), bytes.size(), read, error)) << error;
        EXPECT_EQ(read.kind, packet.kind);
        EXPECT_EQ(Net::EncodePacket(read), bytes);
    }
    Net::ePacket snapshot = OneOfEachKind()[1];
    const std::string bytes = Net::EncodePacket(snapshot);
    Net::ePacket read;
    std::string error;
    ASSERT_TRUE(Net::DecodePacket(bytes.data(), bytes.size(), read, error));
    ASSERT_EQ(read.snapshot.clients.size(), 2u);
    EXPECT_EQ(read.snapshot.clients[1].Name, "Beta");
    EXPECT_EQ(read.snapshot.clients[1].kingdom, "D");
    EXPECT_EQ(read.snapshot.card.location, "multiplayer_missions/four_kings:four_kings");
}

TEST(NetPacketTest, WhatAPeerMaySendWrongIsRefusedWithItsReason) {
    const std::string guid(16, '\x01');
    const std::string card = guid + Text("Den") + Text("multiplayer_missions/four_kings:four_kings") + "\x02" + Text("1.0.p:en") + std::string(1, '\0');
    const auto client = [](uint32_t id, const std::string& name) { return U32(id) + Text(name) + std::string("\x00\x01", 2) + Text("A"); };
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"nothing", "", "an empty packet"},
        {"too large", std::string(Net::MAX_PACKET_BYTES + 1, '\x05'), "more than 65536"},
        {"kind 0", std::string(1, '\0'), "unknown packet kind 0"},
        {"kind 14", "\x0e", "unknown packet kind 14"},
        {"a note on two lines", "\x0d" + Text("The kingdom A\nis taken"), "note holds a control character"},
        {"a leaver's name on two lines", "\x0c" + U32(2) + Text("Be\nta") + Text("it left"), "leaver's name holds a control character"},
        {"a departure without its step", "\x0b" + U32(2), "the packet ends inside step"},
        {"cut short", "\x07" + U32(63), "the packet ends inside hash"},
        {"left over", std::string("\x05\x00", 2), "1 bytes after the packet"},
        {"message too long", "\x01" + Text(std::string(4097, 'x')), "session message longer than 4096 bytes"},
        {"control character in a chat", "\x03" + U32(7100033) + "\x03" + Text("Ann") + Text("a\x07"), "chat text holds a control character"},
        {"empty chat", "\x03" + U32(7100033) + "\x03" + Text("Ann") + Text(""), "chat text is empty"},
        {"an event of the game", "\x03" + U32(7000066) + std::string(1, '\0'), "reply id 7000066 is none of the library's"},
        {"unknown payload", "\x03" + U32(7100082) + "\x09", "unknown payload kind 9"},
        {"a flag of 2", "\x03" + U32(7100080) + "\x06\x02" + U32(1), "lag is 2, not 0 or 1"},
        {"too many actions", "\x06" + U32(6) + U32(1) + U16(65), "65 actions in one step, more than 64"},
        {"an empty action", "\x06" + U32(6) + U32(1) + U16(1) + Text(""), "an empty user action"},
        {"an action too large", "\x06" + U32(6) + U32(1) + U16(1) + Text(std::string(4097, 'a')), "user action longer than 4096 bytes"},
        {"more kingdoms than players", "\x04" + U32(1) + U32(2) + Text("") + "\x11", "17 kingdoms of players, more than 16"},
        {"options too large", "\x04" + U32(1) + U32(2) + Text(std::string(257, 'o')), "options longer than 256 bytes"},
        {"a session of nobody", "\x02\x01" + card + std::string("\x00\x00", 2) + U32(1) + std::string(1, '\0'), "0 clients in a session of 2"},
        {"more clients than places", "\x02\x01" + card + std::string("\x00\x00", 2) + U32(1) + "\x03", "3 clients in a session of 2"},
        {"a client twice", "\x02\x01" + card + std::string("\x00\x00", 2) + U32(1) + "\x02" + client(1, "Bo") + client(1, "Bo"),
         "client 1 listed twice"},
        {"not in its own session", "\x02\x01" + card + std::string("\x00\x00", 2) + U32(5) + "\x01" + client(1, "Bo"),
         "own client 5 is not in the session"},
        {"a location outside the maps", "\x02\x01" + guid + Text("Den") + Text("../../etc:passwd") + "\x02" + Text("v") + std::string(1, '\0'),
         "leaves the repository"},
    };
    for (const Case& c : cases) {
        Net::ePacket packet;
        packet.step = 99;
        std::string error;
        EXPECT_FALSE(Net::DecodePacket(c.bytes.data(), c.bytes.size(), packet, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(packet.step, 99u) << c.what << ": a refused packet leaves nothing behind";
    }
}

}  // namespace
