#pragma once
// The spells a player may cast: at most 50 spell names of the spell table (Spells.h), in the order
// they were learnt, none twice. A new book holds every table spell but the special ones and those
// that show an icon and need an invention. A player record keeps its book in step with its
// kingdom: the spells of an invention join when the invention is made, and a spell whose invention
// no building keeps any more leaves.
//
// Saved form, one block per spell, in order: {spell "fireball"}. Loading adds each name the table
// knows (the default spells already held are not doubled); the older form, the names as unnamed
// values of the block, is read too.
#include "Game/Utility/ISDLSerialized.h"
#include "StdLibrary/Std/StackArray.h"
#include "engine/core/Tag.h"

namespace xEntity {
class eEntity;
}

namespace Game {
class InventionInfo;
}

namespace Game::Magic {

class Spell;

class SpellBook : public Utility::ISDLSerialized {
public:
    static constexpr int MAX_SPELLS = 50;

    // A book of the default spells.
    SpellBook();

    // Every table spell, in table order, but special spells and those with an icon and an
    // invention.
    void FillDefault();
    // Appends a spell the table knows and the book does not hold; true when it was added. A 51st
    // name (only a save can hold one) is reported ("StackArray<50>: overflow 51") and dropped.
    bool AddSpell(eTag spell);
    // Removes the spell, the others keeping their order; false when the book does not hold it.
    bool RemoveSpell(eTag spell);
    // The spell's record when the book holds it and the table has it, else null: every cast asks
    // this.
    const Spell* GetSpell(eTag spell) const;
    // Appends, in table order, every table spell of the invention (not the empty tag) not held yet.
    void AddInventionSpells(eTag invention);
    // With the flag set, drops every spell the table knows that needs an invention no building
    // keeps any more (IsInventedAnywhere); the last entry takes a dropped one's place.
    void DropUninventedSpells(bool drop);

    bool HasSpell(eTag spell) const;
    int Count() const { return m_spells.Size(); }
    eTag At(int index) const { return m_spells[index]; }

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

private:
    StackArray<eTag, MAX_SPELLS> m_spells;
};

// Whether some building keeps the invention: true for the empty tag, false for one the inventions
// data base does not know; otherwise some building of the building observer's list passes
// IsInventedInBuilding.
bool IsInventedAnywhere(eTag invention);
// The entity is a live building (not a definition's prototype, its removal not announced) of the
// invention's kind of building, and the invention is made for it.
bool IsInventedInBuilding(const xEntity::eEntity* entity, const InventionInfo& invention);

}  // namespace Game::Magic
