/*
 * Keeps a player's castable spells as bare names and looks up their records in the spell table
 * when one is needed. Additions go through AddSpell, which refuses duplicates, unknown names and
 * overflow, so the default fill, inventions and loading share its rules. Dropping spells relies on
 * the two invention tests at the end, which go from the invention's record to the building list
 * and then to the single building.
 */
#include "Game/Magic/SpellBook.h"

#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/Inventions/Inventions.h"
#include "Game/Inventions/InventionsDB.h"
#include "Game/Magic/Spells.h"
#include "engine/core/Debug.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Magic {

SpellBook::SpellBook() { FillDefault(); }

void SpellBook::FillDefault() {
    for (const Spell& spell : GetSpells()) {
        if (spell.special || (!spell.icon.empty() && spell.invention != eTag::ZERO)) continue;
        AddSpell(spell.name);
    }
}

bool SpellBook::AddSpell(eTag spell) {
    // Duplicates are refused before the room is tested, so adding a held spell to a full book
    // returns false with no overflow report.
    if (HasSpell(spell) || !FindSpell(spell)) return false;
    if (m_spells.Full()) {
        xDebug::Error("Magic/SpellBook", __LINE__, format("StackArray<%d>: overflow %d", MAX_SPELLS, MAX_SPELLS + 1));
        return false;
    }
    m_spells.Add(spell);
    return true;
}

bool SpellBook::RemoveSpell(eTag spell) {
    for (int i = 0; i < m_spells.Size(); ++i) {
        if (m_spells[i] != spell) continue;
        m_spells.RemoveAt(i);
        return true;
    }
    return false;
}

// Two scans are made, the book and then the table, so a held name that the table has lost gives
// null.
const Spell* SpellBook::GetSpell(eTag spell) const { return HasSpell(spell) ? FindSpell(spell) : nullptr; }

void SpellBook::AddInventionSpells(eTag invention) {
    if (invention == eTag::ZERO) return;
    for (const Spell& spell : GetSpells())
        if (spell.invention == invention) AddSpell(spell.name);
}

void SpellBook::DropUninventedSpells(bool drop) {
    if (!drop) return;
    int i = 0;
    // With A, B, C held and A to go, C moves to slot 0 and i stays 0; the book becomes C, B, so
    // this does not keep the order.
    while (i < m_spells.Size()) {
        const Spell* spell = FindSpell(m_spells[i]);
        // Names missing from the table stay, as there is no record to tell which invention they
        // need.
        if (!spell || spell->invention == eTag::ZERO || IsInventedAnywhere(spell->invention)) {
            ++i;
            continue;
        }
        // The last entry takes the place and is tested next.
        m_spells[i] = m_spells[m_spells.Size() - 1];
        m_spells.RemoveLast();
    }
}

bool SpellBook::HasSpell(eTag spell) const {
    for (const eTag& held : m_spells)
        if (held == spell) return true;
    return false;
}

// Names are added to what the book already holds: held spells keep their places and the new ones
// follow.
void SpellBook::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        if (it.First() || it.Last()) return;
        if (it.Named()) {
            if (it.Token() != "spell") return;
            it.consumed = 1;
            it.reader.ListItem();
            AddSpell(eTag(reader.GetString()));
            return;
        }
        if (reader.Peek() != xIo::xSdl::LEX_STRING && reader.Peek() != xIo::xSdl::LEX_IDENTIFIER) return;
        eTag spell;
        reader >> spell;
        AddSpell(spell);
    });
}

void SpellBook::Save(xIo::xSdl::eWriter& writer) const {
    for (const eTag& spell : m_spells) writer["spell"] << spell.str() << xIo::xSdl::endl;
}

bool IsInventedInBuilding(const xEntity::eEntity* entity, const InventionInfo& invention) {
    if (!entity || entity->Raw() || entity->RawId() != invention.building) return false;
    const Building* building = Building::FromEntity(entity);
    return building && !building->RemovalAnnounced() && Inventions::IsInvented(invention.name, building);
}

bool IsInventedAnywhere(eTag invention) {
    if (invention == eTag::ZERO) return true;
    const InventionsDB* db = InventionsDB::Instance();
    const InventionInfo* info = db ? db->Find(invention) : nullptr;
    const BuildingObserver* observer = BuildingObserver::Get();
    // Without the data base, the record or the observer the answer is false, and
    // DropUninventedSpells would then drop the spell.
    if (!info || !observer) return false;
    for (const xEntity::eEntity* entity : observer->GetBuildings())
        if (IsInventedInBuilding(entity, *info)) return true;
    return false;
}

}  // namespace Game::Magic
