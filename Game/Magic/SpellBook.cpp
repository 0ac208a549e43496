#include "Game/Magic/SpellBook.h"

#include "engine/core/Debug.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Magic {

bool SpellBook::AddSpell(eTag spell) {
    if (spell == eTag::ZERO || HasSpell(spell)) return false;
    if (m_spells.Full()) {
        xDebug::Error("Magic/SpellBook", __LINE__, format("StackArray<%d>: overflow %d", MAX_SPELLS, MAX_SPELLS + 1));
        return false;
    }
    m_spells.Add(spell);
    return true;
}

void SpellBook::AddSpellsOfInvention(eTag, xEntity::eEntity*) {}

void SpellBook::DropUnavailableSpells(xEntity::eEntity*) {}

bool SpellBook::HasSpell(eTag spell) const {
    for (const eTag& held : m_spells)
        if (held == spell) return true;
    return false;
}

void SpellBook::Load(xIo::xSdl::eReader& reader) {
    m_spells.Clear();
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        if (it.First() || it.Last() || it.Named()) return;
        if (reader.Peek() != xIo::xSdl::LEX_STRING && reader.Peek() != xIo::xSdl::LEX_IDENTIFIER) return;
        eTag spell;
        reader >> spell;
        AddSpell(spell);
    });
}

void SpellBook::Save(xIo::xSdl::eWriter& writer) const {
    // Below the block's name, one spell a line.
    if (!m_spells.Empty()) writer << xIo::xSdl::endl;
    for (const eTag& spell : m_spells) writer << spell << xIo::xSdl::endl;
}

}  // namespace Game::Magic
