#pragma once
// The players of the mission (scene extender "player_manager", stored with the mission): owns
// them, numbers them from 1 (a player's id is its place in the list + 1; loading can leave empty
// places), knows the current player (the one this peer's interface acts for) and keeps every
// player's spell book in step with the inventions and buildings of its kingdom, alike on every
// peer (7000527 tells the interface when the current player's book changed).
//
// Saved form:
//     {players
//         {playerdata <the player's block>}        one per player, in order
//     }
//     {currentplayer 1}
// A list with empty places is saved as {player <id> <the player's block>} entries, which keep
// the ids. A multiplayer game takes its current player from the session, not from the save.
#include <memory>
#include <vector>

#include "Game/PlayerManagement/Player.h"
#include "engine/core/Eventable.h"
#include "engine/core/UIDManager.h"
#include "engine/scene/Extender.h"

namespace Game {

class Kingdom;

class PlayerManager : public xScene::eExtender, public eEventable {
public:
    static constexpr const char* NAME = "player_manager";
    static constexpr int EV_PLAYER_CREATED = 7000256;
    static constexpr int EV_SPELLBOOK_CHANGED = 7000527;
    // The engine numbers handed out to players.
    static constexpr int UID_CAPACITY = 18;
    // The largest id a saved "player" entry may name.
    static constexpr int MAX_SAVED_ID = 255;

    PlayerManager();
    ~PlayerManager() override;

    // The current scene's manager, or null.
    static PlayerManager* Get();

    // The player with that id, or null (0, past the end, an empty place).
    Player* GetPlayer(int id) const;
    // The id of the first player of that name, 0 when none.
    int FindPlayerIndex(const string& name) const;
    int Count() const { return static_cast<int>(m_players.size()); }

    // A new player at the end of the list: 7000256 with {player, id}; answers the id. A name that
    // is taken is reported ("Player with name <name> already exist") and the player made all the
    // same.
    int CreatePlayer(const string& name, const KingdomDescriptor& fatherland);

    // Makes the player with that id current; an id without a player is reported ("Player with id
    // <id> not exist") and the current player stays. Either way the current player's engine
    // number goes to the engine's player list.
    void SetCurrentPlayer(int id);
    int GetCurrentPlayerId() const { return m_currentPlayer; }
    // The current player, or null.
    Player* GetCurrentPlayer() const { return GetPlayer(m_currentPlayer); }
    bool HasCurrentPlayer() const { return GetCurrentPlayer() != nullptr; }
    // The current player's kingdom, or null.
    Kingdom* GetCurrentKingdom() const;

    // --- the scene extender -----------------------------------------------------------------------
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void Quant(unsigned) override { m_uids.Quant(); }
    // Deletes every player; the current id stays.
    void Destroy() override { m_players.clear(); }
    void Init() override;
    std::pair<int, int> QuantInfo() const override { return {1, 0}; }
    int StorePlace() const override { return xScene::PLACE_MISSION; }
    const eIR_Info& E_StaticInfo() const override;
    void HandleEvent(const eEvent& event) override;
    // After a load, once the scene holds kingdoms, a player whose fatherland names a kingdom the
    // scene does not hold: in a saved game (a reader with strict walks) refused, xIo::xSdl::EFormat
    // where the reader stands; in a mission, which the editor may have written after renaming a
    // kingdom (a removal and an addition the players do not hear), the player is kept with no
    // fatherland and a warning, for the editor to point at a kingdom again. The players' and the
    // kingdoms' blocks each call it at their end, so whichever is read second checks.
    void CheckFatherlands(xIo::xSdl::eReader& reader);

private:
    // The engine number for a new player ("Invalid player ID: <n>" when none is free; the low
    // byte is used all the same).
    uint8_t AllocateUid();
    void LoadPlayers(xIo::xSdl::eReader& reader);

    std::vector<std::unique_ptr<Player>> m_players;
    int m_currentPlayer = 0;
    eUIDManager m_uids{UID_CAPACITY};
};

// Event 7000256: a player was created.
class PlayerCreatedEventData : public eEventData {
public:
    PlayerCreatedEventData(Player* p, int32_t playerId) : player(p), id(playerId) {}
    const char* ClassName() const override { return "class Game::PlayerCreatedEventData"; }

    Player* player;
    int32_t id;
};

}  // namespace Game
