/*
 * Owns the mission's players in a list whose places fix their ids, and updates their spell books
 * as events arrive. Id 0 stands for no player, and GetPlayer turns it, like an empty place, into
 * null, which the other methods rely on. Init subscribes to the two events that HandleEvent sorts
 * out by kingdom name. Uids are separate from ids: they come from m_uids, are not saved, and are
 * what the engine's player list receives.
 */
#include "Game/PlayerManagement/PlayerManager.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityKingdom.h"
#include "Game/PlayerManagement/BuildingEventEntity.h"
#include "Game/PlayerManagement/InventionEventData.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/io/DiskName.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/net/Multiplayer.h"
#include "engine/scene/Players.h"

namespace Game {

namespace {
constexpr const char* SOURCE = "PlayerManagement/PlayerManager";
constexpr int EV_BUILDING_REMOVED = 7000313;
}  // namespace

// Room for four players up front, not a limit: the list grows past it.
PlayerManager::PlayerManager() { m_players.reserve(4); }

PlayerManager::~PlayerManager() = default;

PlayerManager* PlayerManager::Get() { return Utility::FindSceneExtender<PlayerManager>(); }

const xScene::eExtender::eIR_Info& PlayerManager::E_StaticInfo() const { return Utility::SceneExtenderRecord<PlayerManager>(); }

Player* PlayerManager::GetPlayer(int id) const {
    // With three players, id 3 reads place 2, while 0 and 4 give null.
    if (id < 1 || id > Count()) return nullptr;
    return m_players[static_cast<size_t>(id - 1)].get();
}

int PlayerManager::FindPlayerIndex(const string& name) const {
    for (int i = 0; i < Count(); ++i)
        if (m_players[static_cast<size_t>(i)] && m_players[static_cast<size_t>(i)]->GetName() == name) return i + 1;
    return 0;
}

uint8_t PlayerManager::AllocateUid() {
    int uid = 0;
    if (!m_uids.Alloc(uid)) xDebug::Error(SOURCE, 231, "Invalid player ID: " + std::to_string(uid));
    return static_cast<uint8_t>(uid);
}

int PlayerManager::CreatePlayer(const string& name, const KingdomDescriptor& fatherland) {
    if (FindPlayerIndex(name) != 0) xDebug::Error(SOURCE, 204, "Player with name " + name + " already exist");
    // Pushed before the event goes out, so a handler can already find the player by its id. The
    // list owns the player; the event carries a bare pointer.
    m_players.push_back(std::make_unique<Player>(name, fatherland, AllocateUid()));
    // The new player is last, so the count is its id: after two places it gets id 3. An empty
    // place is not filled.
    const int id = Count();
    eEvent(EV_PLAYER_CREATED, new PlayerCreatedEventData(m_players.back().get(), id)).Send();
    return id;
}

void PlayerManager::SetCurrentPlayer(int id) {
    if (GetPlayer(id))
        m_currentPlayer = id;
    else
        xDebug::Error(SOURCE, 84, "Player with id " + std::to_string(id) + " not exist");
    // Read back instead of using `id`, because after a refused id the former player is still
    // current.
    const Player* current = GetCurrentPlayer();
    xScene::ePlayers* players = xScene::ePlayers::Get();
    if (current && players) players->SetCurrentPlayer(current->GetUid());
}

Kingdom* PlayerManager::GetCurrentKingdom() const {
    const Player* current = GetCurrentPlayer();
    const Kingdoms* kingdoms = Kingdoms::Get();
    return current && kingdoms ? kingdoms->FindKingdom(current->GetFatherland()) : nullptr;
}

void PlayerManager::Init() {
    // Each id subscribed here needs a branch in HandleEvent, which ignores other ids.
    SetHandler(InventionEventData::EV_INVENTED, true);
    SetHandler(EV_BUILDING_REMOVED, true);
}

void PlayerManager::HandleEvent(const eEvent& event) {
    // Subscriptions are process-wide: the lock-step harness's other peers send theirs too.
    if (Get() != this || m_players.empty()) return;
    // Every player keeps its own book, alike on every peer: a cast is checked against the caster's.
    eTag kingdom;
    if (event.Id() == InventionEventData::EV_INVENTED) {
        const auto* data = event.DataAs<InventionEventData>();
        // The id alone does not prove the payload's type, so a failed cast ends the handling.
        if (!data) return;
        kingdom = data->kingdom.GetName();
    } else if (event.Id() == EV_BUILDING_REMOVED) {
        xEntity::eEntity* building = nullptr;
        // Without a building there is no kingdom whose books could be updated.
        if (!EntityOfBuildingEvent(event, building)) return;
        kingdom = GetEntityKingdom(building).GetName();
    } else {
        return;
    }
    const Player* current = GetCurrentPlayer();
    // Taken before the books change, for the comparison after the loop: 5 spells before and 7
    // after send the event, 5 and 5 do not.
    const int before = current ? current->GetSpellBook().Count() : 0;
    for (const auto& player : m_players) {
        // Covers all players of the kingdom, not just the current one, and skips empty places.
        if (!player || player->GetFatherland().GetName() != kingdom) continue;
        Magic::SpellBook& book = player->GetSpellBook();
        if (event.Id() == InventionEventData::EV_INVENTED)
            book.AddInventionSpells(eTag(event.DataAs<InventionEventData>()->invention));
        else
            book.DropUninventedSpells(true);
    }
    // Sent after the loop, so one handled event causes at most one notice, and only for the
    // current player's book.
    if (current && current->GetSpellBook().Count() != before) eEvent(EV_SPELLBOOK_CHANGED).Send();
}

// --- saving -------------------------------------------------------------------------------------------

void PlayerManager::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xScene::eExtender::Store(writer, prototype);
    // One empty place switches the whole list to the numbered form: players at ids 1 and 3 are
    // saved as "player 1" and "player 3". Unnumbered, the second would come back as id 2 and
    // currentplayer could name the wrong one.
    bool gaps = false;
    for (const auto& player : m_players) gaps = gaps || !player;
    writer.begb("players");
    for (int i = 0; i < Count(); ++i) {
        const Player* player = m_players[static_cast<size_t>(i)].get();
        if (!player) continue;
        if (gaps)
            writer.begb("player") << i + 1 << xIo::xSdl::endl;
        else
            writer.begb("playerdata");
        player->Save(writer);
        writer.endbl();
    }
    writer.endbl();
    writer["currentplayer"] << m_currentPlayer << xIo::xSdl::endl;
}

void PlayerManager::LoadPlayers(xIo::xSdl::eReader& reader) {
    reader.WalkKnown("players", [&](xIo::xSdl::eReaderIterator& it) {
        if (!it.Named()) return;
        if (it.Token() == "playerdata") {
            it.consumed = 1;
            it.reader.ListItem();
            // The block holds no uid, so a fresh one is allocated. The player takes the next
            // place, which makes the order of the blocks decide the ids.
            m_players.push_back(std::make_unique<Player>(AllocateUid()));
            m_players.back()->Load(reader);
        } else if (it.Token() == "player") {
            it.consumed = 1;
            it.reader.ListItem();
            const int id = reader.GetInt();
            if (id <= 0) {
                // No place of a player: passed over, as the game has always done.
                reader.endb();
                return;
            }
            // Checked before the resize, so a bad id cannot grow the list: 255 passes, 256 fails.
            if (id > MAX_SAVED_ID) reader.Fail(format("player id %1% is out of range (1 to %2%)", id, MAX_SAVED_ID).str());
            // Loaded completely before it is placed, so a block that throws leaves the list as it
            // was.
            auto player = std::make_unique<Player>(AllocateUid());
            player->Load(reader);
            // New places start out null: id 5 in an empty list makes five places, and the first
            // four stay empty until their own entries arrive.
            if (Count() < id) m_players.resize(static_cast<size_t>(id));
            // An id that occurs twice keeps the later player; the earlier one is deleted here.
            m_players[static_cast<size_t>(id - 1)] = std::move(player);
        } else if (it.Token() == "playerid") {
            // An older form's counter; the numbers are handed out afresh.
            reader.endb();
        }
    });
}

void PlayerManager::CheckFatherlands(xIo::xSdl::eReader& reader) {
    const Kingdoms* kingdoms = Kingdoms::Get();
    // With no kingdoms yet, every fatherland would look unknown, so the check waits for a later
    // call.
    if (!kingdoms || kingdoms->Count() == 0) return;
    for (const auto& player : m_players) {
        if (!player) continue;
        const eTag name = player->GetFatherland().GetName();
        // An empty name already means no fatherland and is accepted.
        if (name.empty() || kingdoms->FindKingdom(player->GetFatherland())) continue;
        const std::string what = "the fatherland \"" + name.str() + "\" of player \"" + player->GetName() + "\" is no kingdom of the game";
        if (reader.StrictWalks()) reader.Fail(what);
        xDebug::Warning(1, xIo::xRepository::DiskName(reader.ResourceName()), 0,
                        what + ": the player is kept without a fatherland");
        // Goes through the setter, so the change is also announced with the fatherland event.
        player->SetFatherland(KingdomDescriptor());
    }
}

void PlayerManager::LoadIt(xIo::xSdl::eReaderIterator& it) {
    if (it.Last()) CheckFatherlands(it.reader);
    if (it.Named()) {
        const std::string& key = it.Token();
        if (key == "players") {
            it.consumed = 1;
            LoadPlayers(it.reader);
        } else if (key == "playerid") {
            // Accepted without reading its value, as uids are allocated afresh.
            it.consumed = 1;
        } else if (key == "currentplayer") {
            it.consumed = 1;
            // A multiplayer game's current player comes from the session (the kingdoms' load).
            if (!Game::Multiplayer::Initialized()) {
                const int id = it.reader.GetInt();
                // 0 is valid and means no current player. Another id must belong to a player
                // already loaded, so "players" has to precede "currentplayer", the order Store
                // writes.
                if (id != 0 && !GetPlayer(id))
                    xDebug::Error(SOURCE, 123, "Can't load current player. Player with id " + std::to_string(id) + " not exist");
                // Set directly, so unlike SetCurrentPlayer this does not pass a uid to the
                // engine's player list.
                m_currentPlayer = id;
            }
        }
    }
    // The base class sees each item too, with `consumed` already set for the keys handled above.
    xScene::eExtender::LoadIt(it);
}

}  // namespace Game
