#pragma once
// What the network transport (Network.h) puts in one datagram. Every packet is a kind byte and
// its fields, written one by one in fixed-width little-endian form; a text is a 16-bit length and
// its bytes. The reader trusts nothing a peer sends: a packet over MAX_PACKET_BYTES, a field past
// the end, bytes left over, an unknown kind or payload, a text over its limit or with a control
// character, a count over its limit - each is refused with the reason, and nothing of it is used.
//
//   Message  the bytes of a session message (PeerMessage.h), which the library checks itself
//   Snapshot the host's record of the session as a client sees it: the card without its password,
//            started, paused, the client's own id and every client (id, name, team, ready, kingdom)
//   Reply    one of the library's replies for a remote peer: its id and its payload's fields
//   Start    the game's seed (the synchronised generator's state and counter), the options and the
//            kingdoms of the players as the game starts (the players every peer's mission loads)
//   Wait     a client has loaded and waits for the others
//   Turn     one client's user actions for a step of the lock-step (the host relays them)
//   Hash     the hash of a peer's world after a quant
//   Desync   the worlds parted at a quant: the session stops
//   Refresh  a browsing client asks for the host's session card
//   Bye      the reason the sender drops the connection
//   Depart   a client left the running game: the step before which its user actions still run on
//            every peer (the host's, sent after every step of the client it relayed)
//   Left     a client left the session (the host's word to the others, in the lobby, the load and
//            the game alike): its id, its name and why it went
//   Note     a line for the client's console: why the host did not grant its lobby request
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/String.h"
#include "engine/net/Session.h"

namespace Game::Multiplayer::Net {

inline constexpr std::size_t MAX_PACKET_BYTES = 65536;
inline constexpr std::size_t MAX_ACTIONS_PER_TURN = 64;
inline constexpr std::size_t MAX_ACTION_BYTES = 4096;
inline constexpr std::size_t MAX_OPTIONS_BYTES = 256;
inline constexpr std::size_t MAX_TEXT_BYTES = 512;  // a connection message, a reason

enum class eKind : uint8_t { Message = 1, Snapshot, Reply, Start, Wait, Turn, Hash, Desync, Refresh, Bye, Depart, Left, Note };

// The payload kinds of a reply (Replies.h).
enum class ePayload : uint8_t { None = 0, Client, ClientId, Chat, Kingdom, Text, Lag };

struct eSnapshot {
    bool inSession = false;
    GameSessionCard card;  // never with its password
    bool started = false;
    bool paused = false;
    uint32_t you = NO_CLIENT;
    std::vector<SessionClient> clients;  // the host first
};

struct ePacket {
    eKind kind = eKind::Wait;
    string text;  // Message: the session message; Bye, Left: the reason; Note: the line
    eSnapshot snapshot;
    // Reply
    int32_t replyId = 0;
    ePayload payload = ePayload::None;
    SessionClient client;  // Client
    uint32_t clientId = 0;  // ClientId, Kingdom, Lag; Turn, Depart: the client whose actions these are; Left: the leaver
    string sender;          // Chat; Left: the leaver's name
    string body;            // Chat: the line; Kingdom: the name; Text: the text
    bool lag = false;
    // Start
    uint32_t seedState = 0;
    uint32_t seedCounter = 0;
    string options;  // the host's stored options (binary)
    std::vector<string> kingdoms;  // at most MAX_PLAYERS
    // Turn; Depart: the first step without the client
    uint32_t step = 0;
    std::vector<string> actions;
    // Hash, Desync
    uint32_t quant = 0;
    uint32_t hash = 0;
};

string EncodePacket(const ePacket& packet);
// False with the reason ("chat text longer than 256 bytes") for anything malformed; `packet` is
// then untouched.
bool DecodePacket(const void* data, std::size_t size, ePacket& packet, string& error);

}  // namespace Game::Multiplayer::Net
