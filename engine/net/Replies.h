#pragma once
// The events the multiplayer library sends the game (its replies), each delivered on the peer it
// concerns with that peer current (Loopback::CurrentPeer), at the next Game::Multiplayer::Update
// or Loopback::Deliver. Payloads are typed fields.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/EventData.h"
#include "engine/core/String.h"
#include "engine/net/Session.h"

namespace Game::Multiplayer {

inline constexpr int EV_FOUND_SESSIONS_CHANGED = 7100028;
inline constexpr int EV_CLIENT_JOINED = 7100029;     // ClientEventData (the client)
inline constexpr int EV_CLIENT_LEFT = 7100030;       // ClientIdEventData
inline constexpr int EV_CLIENT_READY = 7100031;      // ClientIdEventData
inline constexpr int EV_CHAT = 7100033;              // ChatEventData
inline constexpr int EV_KINGDOM_TAKEN = 7100034;     // KingdomTakenEventData
inline constexpr int EV_SESSION_LOBBY_CLIENT = 7100035;
inline constexpr int EV_START_MULTIPLAYER_GAME = 7100036;
inline constexpr int EV_WAIT_USERS = 7100037;
inline constexpr int EV_LOBBY_PLAYER_ENTERED = 7100039;  // PlayerNameEventData
inline constexpr int EV_LOBBY_PLAYER_LEFT = 7100040;     // PlayerNameEventData
inline constexpr int EV_ERROR_TEXT = 7100042;            // ConnectionMessageData (handled unused)
inline constexpr int EV_BACK = 7100044;
inline constexpr int EV_CONNECTION_MESSAGE = 7100052;    // the connection-message payload (below)
inline constexpr int EV_SERVER_LOST = 7100066;
inline constexpr int EV_LAG = 7100080;                   // LagEventData
inline constexpr int EV_DONE = 7100082;
inline constexpr int EV_ONLINE_LOGIN = 7100084;
inline constexpr int EV_TRANSFER_STARTED = 7100090;      // TransferEventData
inline constexpr int EV_TRANSFER_PROGRESS = 7100103;     // TransferEventData
inline constexpr int EV_MISSION_COPY_COMPLETE = 7100131;
inline constexpr int EV_MY_STATS = 7100133;              // StatsEventData
inline constexpr int EV_PLAYER_STATS = 7100141;          // StatsEventData

struct ClientEventData : eEventData {
    explicit ClientEventData(SessionClient c) : client(std::move(c)) {}
    SessionClient client;
    const SessionClient* Client() const { return &client; }
    const char* ClassName() const override { return "class Game::Multiplayer::ClientEventData"; }
};

struct ClientIdEventData : eEventData {
    explicit ClientIdEventData(uint32_t id) : clientId(id) {}
    uint32_t clientId;
    const char* ClassName() const override { return "class Game::Multiplayer::ClientIdEventData"; }
};

struct ChatEventData : eEventData {
    ChatEventData(string s, string t) : sender(std::move(s)), text(std::move(t)) {}
    string sender;  // the sender's name
    string text;    // "<bot>" begins a system line
    const char* ClassName() const override { return "class Game::Multiplayer::ChatEventData"; }
};

struct KingdomTakenEventData : eEventData {
    KingdomTakenEventData(uint32_t id, string k) : clientId(id), kingdom(std::move(k)) {}
    uint32_t clientId;
    string kingdom;
    const char* ClassName() const override { return "class Game::Multiplayer::KingdomTakenEventData"; }
};

struct PlayerNameEventData : eEventData {
    explicit PlayerNameEventData(string n) : name(std::move(n)) {}
    string name;
    const char* ClassName() const override { return "class Game::Multiplayer::PlayerNameEventData"; }
};

// A text for the window waiting on the session; the window that shows it marks it handled.
struct ConnectionMessageData : eEventData {
    explicit ConnectionMessageData(string t) : text(std::move(t)) {}
    string text;
    bool handled = false;
    const string& Text() const { return text; }
    const char* ClassName() const override { return "class Game::Multiplayer::ConnectionMessageData"; }
};

struct LagEventData : eEventData {
    LagEventData(bool l, int32_t id) : lag(l), clientId(id) {}
    bool lag;
    int32_t clientId;
    const char* ClassName() const override { return "class Game::Multiplayer::LagEventData"; }
};

struct TransferEventData : eEventData {
    TransferEventData(GUID t, uint32_t handle, int p) : transfer(t), networkHandle(handle), percent(p) {}
    GUID transfer;
    uint32_t networkHandle;  // the receiving client's (7100090)
    int percent;             // 0..100 (7100103)
    const char* ClassName() const override { return "class Game::Multiplayer::TransferEventData"; }
};

// One statistic value: its key, its type (0 u8, 1 i16, 2 and 6 i32, 3 float, 4 text, 9 long) and
// the value in the field of its type.
struct StatRecord {
    string key;
    int type = 2;
    int64_t integer = 0;
    float real = 0.0f;
    string text;
};

struct StatsEventData : eEventData {
    StatsEventData(string p, std::vector<StatRecord> r) : player(std::move(p)), records(std::move(r)) {}
    string player;  // whose statistics (7100141; this peer's name for 7100133)
    std::vector<StatRecord> records;
    const char* ClassName() const override { return "class Game::Multiplayer::StatsEventData"; }
};

// The payload of 7100052 is made here; the game installs its own maker (its payload sends the
// follow-up when no window handled the text). Null restores ConnectionMessageData.
using ConnectionMessageMaker = std::function<std::unique_ptr<eEventData>(const string& text)>;
void SetConnectionMessageMaker(ConnectionMessageMaker maker);

// The kingdoms a player may take in a mission, by its location ("folder:name"): the game installs
// the reader once, at registration, and the host reads its session's mission with it when the
// session is made. False when the mission cannot be read: no kingdom of it can be taken then.
// Null removes it; without a reader the host takes any kingdom name.
using MissionKingdomsReader = std::function<bool(const string& location, std::vector<string>& kingdoms)>;
void SetMissionKingdomsReader(MissionKingdomsReader reader);

}  // namespace Game::Multiplayer
