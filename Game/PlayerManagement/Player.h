#pragma once
// A person, or a simulated seat, who plays for one kingdom, the player's fatherland. The player
// casts the spells of its book for that kingdom, aimed at the point under the mouse cursor.
//
// Saved form: {name "Alice"} {fatherland {kingdomdescriptor "k1"} {humanplayer true}}
// {spellbook {spell "fireball"}...}, keys in any order.
#include <cstdint>

#include "Game/Kingdoms/KingdomDescriptor.h"
#include "Game/Magic/SpellCaster.h"
#include "Game/Utility/ISDLSerialized.h"
#include "engine/core/EventData.h"
#include "engine/core/String.h"

namespace Game {

class Player : public Utility::ISDLSerialized, public Magic::SpellCaster {
public:
    static constexpr int EV_FATHERLAND_CHANGED = 7000246;
    static constexpr int EV_SPELL_ADDED = 7000439;
    static constexpr uint8_t NO_UID = 255;

    Player() = default;
    explicit Player(uint8_t uid) : m_uid(uid) {}
    Player(string name, const KingdomDescriptor& fatherland, uint8_t uid)
        : m_name(std::move(name)), m_fatherland(fatherland), m_uid(uid) {}
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    const string& GetName() const { return m_name; }
    const KingdomDescriptor& GetFatherland() const { return m_fatherland; }
    // The player's engine number.
    uint8_t GetUid() const { return m_uid; }

    // Another kingdom (compared by name tag): 7000246 with {player, old, new}.
    void SetFatherland(const KingdomDescriptor& fatherland);
    // The spell into the book, then 7000439 with the name.
    void AddSpell(const string& name);

    KingdomDescriptor GetCasterKingdom() const override { return m_fatherland; }
    std::array<float, 4> GetCastPoint() const override;

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

private:
    string m_name;
    KingdomDescriptor m_fatherland;
    uint8_t m_uid = NO_UID;
};

// Event 7000246: a player's fatherland changed.
class PlayerFatherlandEventData : public eEventData {
public:
    PlayerFatherlandEventData(Player* p, const KingdomDescriptor& was, const KingdomDescriptor& now)
        : player(p), oldFatherland(was), newFatherland(now) {}
    const char* ClassName() const override { return "class Game::PlayerFatherlandEventData"; }

    Player* player;
    KingdomDescriptor oldFatherland;
    KingdomDescriptor newFatherland;
};

}  // namespace Game
