#pragma once
// The multiplayer library's calls (the stand-in of engine/README.md, "engine/net"). There is no
// network: the peers of a game run in this process (Loopback.h), and every call acts for the
// current peer (Loopback::CurrentPeer) - the local one between updates. Replies are events
// (Replies.h), delivered on the peer they concern at the next Update (or Loopback::Deliver).
// Every call is written to the call log.
//
// Update is the lock-step gate the frame calls before it advances the simulation: it delivers the
// replies, executes the user actions queued since the last call on every peer, then answers how
// many milliseconds the game may advance (<= 0 holds it). In single play it answers `ms` and always
// executes; in a multiplayer game it answers the grant the loopback is given (Loopback::SetGrant;
// `ms` when none) and executes only when that grant lets the game advance.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/CRC.h"
#include "engine/core/String.h"
#include "engine/net/GameOptions.h"
#include "engine/net/Session.h"

namespace Game::Multiplayer {

// --- the library ---------------------------------------------------------------------------------
// Starts the library on this peer for a multiplayer game (recorded with its arguments); the
// profile name is the player's name in sessions. Answers true.
bool Init(const string& profileName, const eCRC& moduleChecksum, const string& resourceName, const string& fileName,
          const string& version, GameOptionsFactory* optionsFactory);
// True between Init and Done on this peer: a multiplayer game; false in single play.
bool Initialized();
// Leaves any session and shuts the library down on this peer (recorded); harmless when not
// initialised.
void Done();

int Update(int ms, int lastQuantMs);
// Called on the engine's in-quant event; the stand-in has nothing to do there.
void UpdateInQuant();
// The scene-manager mode the library loads a multiplayer mission with (33); kept.
void SetManagerOperationForLevelLoading(int mode);
int ManagerOperationForLevelLoading();

// --- sessions ------------------------------------------------------------------------------------
// Hosts a session with the card (its id made when all zero): this peer becomes client 0 and gets
// 7100035. A card that fails the checks (PeerMessage.h) is refused with 7100052. The host reads the
// kingdoms players may take in the card's mission (SetMissionKingdomsReader, Replies.h).
bool LanCreateSession(const GameSessionCard& card);
bool GameSpyCreateSession(const GameSessionCard& card);
// Asks the host of a found session to let this peer in: 7100035 here and 7100029 on every peer
// already in the session (the new client) when the password matches and there is room, else 7100052
// with the reason here (also when a player of that name, in any case, is in the session already, or
// the game has started). The name sent is this peer's profile name.
bool LanJoinSession(const GUID& session, const string& password);
bool GameSpyJoinSession(const GUID& session, const string& password);
// Leaves the session: 7100030 on the others; the host's leaving ends the session (7100066 on the
// clients). DestroySession ends a hosted session.
void LeaveSession();
void DestroySession();
// The wait for every client after loading: when each peer of the session waits, each gets 7100082.
void LanWaitClientsServer();
void LanWaitClientsClient();
void GameSpyWaitClientsServer();
void GameSpyWaitClientsClient();
// The lobby: while active, this peer finds the sessions hosted on the other peers.
void LanActivateLobbyServices(bool on);
void GameSpyActivateLobbyServices(bool on);
// Asks the hosts again: 7100028 when the list changed.
void LobbyRefreshSessions();
// The sessions found, by id. A card reaches browsing peers without its password: only
// SESSION_PASSWORD tells there is one.
std::map<GUID, FoundSession> GetFoundSessions();
bool SessionHasPassword(const GUID& session);

// The session this peer is in.
bool GetCurrentSessionCard(GameSessionCard& card);
// The session's clients by id (host first).
std::vector<SessionClient> GetSessionClients();
// By client id, or by network handle; null when none. Valid until the next library call.
const SessionClient* GetSessionClient(uint32_t idOrHandle);
// The host sets a client's team (from 1); false for another peer, a bad team or a started game. A
// change of team clears the client's readiness.
bool SetClientsTeam(uint32_t client, int team);
// This peer's client id (HOST_CLIENT for the host; NO_CLIENT outside a session).
uint32_t MySessionClientID();
string MyMultiplayerName();
// The name of the kingdom this peer plays (the current loopback peer's; "" when none was chosen).
string ClientKingdom();
// The kingdoms every peer of the game plays, each once, alike on every peer: the session's clients'
// in client order (host first), or outside a session the loopback peers' scripted ones in peer
// order. Peers without a kingdom are left out. Once a game started over the network, the kingdoms
// its start gave (eSession::startKingdoms), whoever left since.
std::vector<string> PlayingKingdoms();
// Takes a kingdom: 7100034 {client, name} on every peer. A kingdom another client holds, or one
// the mission does not offer players, is not granted: a console line here ("The kingdom A is
// taken"), no event - this peer keeps its kingdom and readiness and stays in the session. After
// the start the host takes no request (a line on its console; the request crossed the start).
// A change of kingdom clears the client's readiness.
bool SelectKingdom(const string& kingdom);
// This peer is ready: 7100031 on every peer; nothing after the start.
void ClientReadyToStartGame();
// The host starts the game: every peer's generator takes the host's state, every peer loads the
// options (through its own factory) and gets 7100036, then 7100082. False for a client.
bool StartMultiplayerGame(GameOptions* options);
// The options this peer loaded at the start (null before).
GameOptions* CurrentGameOptions();
// The host pauses or resumes for every peer (13083 follows from the game's quant control).
void PauseGame(bool paused);
bool GamePaused();
// The host sends a client away: 7100030 on every peer, 7100052 on the client's.
void DisconnectClient(uint32_t client);
// A chat line: 7100033 {sender's name, text} on every peer of the session, the sender included.
void ChatMessage(const string& text);

// --- the online service --------------------------------------------------------------------------
// Logs in: 7100084 when the key is the configured one (Loopback::SetOnlineKey; a placeholder by
// default), else 7100052 with the reason. Never reaches a real service.
bool InitGameSpy(const string& gameName, const string& gameKey, int productId, const string& email, const string& password,
                 int flag, const std::vector<string>& statKeys, int count);
void DeinitGameSpy();
// 0..3 (Loopback::SetCompetitionRule).
int GameSpyCompetitionRule();
// The competition report, recorded call by call.
void GameSpyCreateAtlasReport(int results, int teams);
void GameSpyAtlasReportBeginGlobalData();
void GameSpyAtlasReportBeginPlayerData();
void GameSpyAtlasReportNewPlayer(uint32_t client, bool lost);
void GameSpyAtlasReportKey(int key, uint8_t value);
void GameSpyAtlasReportKey(int key, const string& value);
void GameSpyAtlasReportKey(int key, int32_t value);
void GameSpyAtlasReportKey(int key, int64_t value);
void GameSpyAtlasReportBeginTeamData();
void GameSpyAtlasReportNewTeam(int team, bool lost);
bool GameSpySubmitAtlasReport();
// Asks for this peer's statistics: 7100133 with the records scripted (Loopback::SetStats).
void GameSpyGetMyStats(const string& table, const std::vector<string>& keys, int count);

}  // namespace Game::Multiplayer
