#pragma once
// What one peer sends another through the session, written with the structured-data writer and
// read back, field by field, by the peer that receives it. A receiver trusts nothing: every text
// is checked (length, no control characters), a location stays inside the repository, numbers
// keep to their ranges; a message that fails is refused with the reason, and nothing of it is
// used.
//
// Wire forms: {join "<name>" "<password>"}  {chat "<text>"}  {kingdom "<name>"}  {ready}  {leave}
//             {card "<guid>" "<name>" "<password>" "<folder:name>" <max players> "<version>"
//                   <competition mode> <players> <status>}
#include <cstdint>

#include "engine/core/String.h"
#include "engine/net/Session.h"

namespace Game::Multiplayer {

inline constexpr std::size_t MAX_MESSAGE_BYTES = 4096;
inline constexpr std::size_t MAX_NAME_BYTES = 32;       // player and kingdom names
inline constexpr std::size_t MAX_SESSION_NAME_BYTES = 64;
inline constexpr std::size_t MAX_PASSWORD_BYTES = 32;
inline constexpr std::size_t MAX_CHAT_BYTES = 256;
inline constexpr std::size_t MAX_LOCATION_BYTES = 128;
inline constexpr std::size_t MAX_VERSION_BYTES = 32;
inline constexpr int MAX_PLAYERS = 16;

struct PeerMessage {
    enum class eKind { Join, Card, Chat, Kingdom, Ready, Leave };
    eKind kind = eKind::Ready;
    string name;      // join: the player's name; kingdom: the kingdom's
    string password;  // join
    string text;      // chat
    FoundSession found;  // card: the card with the host's count of players and status bits
};

string EncodePeerMessage(const PeerMessage& message);
// False with the reason ("chat text longer than 256 bytes") for anything malformed.
bool DecodePeerMessage(const string& bytes, PeerMessage& message, string& error);

// The checks the decoder makes, for texts that arrive otherwise (a card the game gives).
bool CheckText(const string& what, const string& text, std::size_t maxBytes, bool mayBeEmpty, string& error);
// "folder:name": both parts present, no "..", no absolute or profile path, no drive, and a name
// without separators.
bool CheckLocation(const string& location, string& error);
bool CheckCard(const GameSessionCard& card, string& error);

}  // namespace Game::Multiplayer
