#pragma once
// What the multiplayer library tells the game about sessions: the session card the host fills,
// the clients of a session, and the sessions a browsing peer has found. Identifiers are GUIDs in
// the platform's layout; their text is the 36-character form "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx".
#include <cstdint>

#include "engine/core/String.h"
#include "engine/platform/Guid.h"

namespace Game::Multiplayer {

using GUID = xPlatform::GuidBytes;

string GUIDToStr(const GUID& guid);
// False (and `guid` unchanged) for a text that is not the 36-character form.
bool StrToGUID(const string& text, GUID& guid);
// The all-zero GUID: no transfer, no session.
GUID InvalidTransferSessionID();

struct GameSessionCard {
    GUID id{};               // first member: the session's identifier (given on creation when all zero)
    string name;             // shown in the lists
    string password;         // empty: none; never sent to browsing peers
    string location;         // the mission, "folder:name"
    int maxPlayers = 0;      // 1..16
    string version;          // the game's version text ("1.0.p:en")
    int competitionMode = 0; // 0..3, writable by the game
};

// The session card of an event (7000149 carries the card the lobby filled).
struct SessionCardEventData;

inline constexpr uint32_t NO_CLIENT = 0xFFFFFFFFu;  // MySessionClientID outside a session
inline constexpr uint32_t HOST_CLIENT = 0;          // the host's client id

struct SessionClient {
    uint32_t id = NO_CLIENT;
    string Name;
    int Team = 0;              // from 1; 0 none
    bool Ready = false;
    string kingdom;            // the kingdom the client took ("" none)
    uint32_t networkHandle = 0;
};

// Status bits of a found session.
inline constexpr uint32_t SESSION_PASSWORD = 0x100;
inline constexpr uint32_t SESSION_STARTED = 0x1000;
inline constexpr uint32_t SESSION_VERSION_DIFFERS = 0x10;

struct FoundSession {
    GameSessionCard card;  // its password is always empty: only SESSION_PASSWORD tells there is one
    int players = 0;
    int ping = 0;          // ms
    uint32_t status = 0;
};

}  // namespace Game::Multiplayer
