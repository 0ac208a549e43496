#pragma once
// The spells a player can cast: at most 50 spell tags, in the order they were learnt.
//
// Saved into the writer's current block as the tags, one per line; loading reads the unnamed
// values of the current block and leaves it.
//
// The spell library (definitions, required inventions) comes with magic: until then the book
// takes any non-empty tag, and the upkeep by inventions and buildings finds no spell to add or drop.
#include "Game/Utility/ISDLSerialized.h"
#include "StdLibrary/Std/StackArray.h"
#include "engine/core/Tag.h"

namespace xEntity {
class eEntity;
}

namespace Game::Magic {

class SpellBook : public Utility::ISDLSerialized {
public:
    static constexpr int MAX_SPELLS = 50;

    // Adds a spell not in the book yet; true when it was added. Past 50 spells it reports
    // "StackArray<50>: overflow 51" and stores nothing.
    bool AddSpell(eTag spell);
    // Adds every defined spell whose required invention is `invention` (not empty).
    void AddSpellsOfInvention(eTag invention, xEntity::eEntity* entity);
    // Removes every spell whose definition is gone or whose invention no building offers any more.
    void DropUnavailableSpells(xEntity::eEntity* entity);

    bool HasSpell(eTag spell) const;
    int Count() const { return m_spells.Size(); }
    eTag At(int index) const { return m_spells[index]; }

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

private:
    StackArray<eTag, MAX_SPELLS> m_spells;
};

}  // namespace Game::Magic
