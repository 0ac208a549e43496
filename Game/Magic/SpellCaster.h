#pragma once
// Whoever casts spells: a player, through the spells of its book. The caster names the kingdom a
// spell is cast for and the point it is aimed at, and hands its int value to every cast context
// it makes (0 unless a caster sets it; a caster with another value gets wands without a visual).
// It makes the wands that aim its spells (Wand.h).
#include <array>

#include "Game/Kingdoms/KingdomDescriptor.h"
#include "Game/Magic/SpellBook.h"

namespace Game::Magic {

class Wand;

class SpellCaster {
public:
    // The wands it made and nobody destroyed yet are left without a caster (Wand::Orphaned).
    virtual ~SpellCaster();

    // The kingdom the spells are cast for.
    virtual KingdomDescriptor GetCasterKingdom() const = 0;
    // Where a spell is aimed: {x, y, z, 0}.
    virtual std::array<float, 4> GetCastPoint() const = 0;
    // A wand for a spell of the book (a point wand when its |area| is below 0.00001, else an area
    // wand), or null without the game's selection control or without the spell in the book.
    virtual Wand* CreateWand(eTag spell);
    // Deletes the wand, when there is one, and clears the pointer.
    virtual void DestroyWand(Wand*& wand);

    // Makes a wand, aims it once, casts it and destroys it; false when no wand could be made.
    bool CastAtCursor(eTag spell);

    SpellBook& GetSpellBook() { return m_spellBook; }
    const SpellBook& GetSpellBook() const { return m_spellBook; }
    int GetCastValue() const { return m_castValue; }

protected:
    SpellBook m_spellBook;
    int m_castValue = 0;
};

}  // namespace Game::Magic
