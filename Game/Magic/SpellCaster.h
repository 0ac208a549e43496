#pragma once
// Whoever casts spells: a player, through the spells of its book. The caster names the kingdom a
// spell is cast for and the point it is aimed at, and hands its int value to every cast context
// it makes (0 unless a caster sets it). Targeting wands come with the spells themselves.
#include <array>

#include "Game/Magic/SpellBook.h"
#include "Game/PlayerManagement/KingdomDescriptor.h"

namespace Game::Magic {

class SpellCaster {
public:
    virtual ~SpellCaster() = default;

    // The kingdom the spells are cast for.
    virtual KingdomDescriptor GetCasterKingdom() const = 0;
    // Where a spell is aimed: {x, y, z, 0}.
    virtual std::array<float, 4> GetCastPoint() const = 0;

    SpellBook& GetSpellBook() { return m_spellBook; }
    const SpellBook& GetSpellBook() const { return m_spellBook; }
    int GetCastValue() const { return m_castValue; }

protected:
    SpellBook m_spellBook;
    int m_castValue = 0;
};

}  // namespace Game::Magic
