/*
 * Writes and reads the two items that name a kingdom. Load walks a block and checks the name it
 * read as a saved reference, while LoadItems reads the items to the block's end without that
 * check. Both collect into local copies through TakeItem and assign the fields last, so a read
 * that throws leaves the descriptor unchanged.
 */
#include "Game/Kingdoms/KingdomDescriptor.h"

#include "Game/Kingdoms/SavedKingdomReferences.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

void KingdomDescriptor::Save(xIo::xSdl::eWriter& writer) const {
    writer["kingdomdescriptor"] << m_name;
    writer["humanplayer"] << m_humanPlayer;
}

void KingdomDescriptor::Load(xIo::xSdl::eReader& reader) {
    // The fields change only once the whole block has been read.
    eTag name = m_name;
    bool humanPlayer = m_humanPlayer;
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        // Noted before TakeItem moves the reader on, so the check below gets the position where
        // the value began.
        const xIo::xSdl::eLexeme at = reader.PeekLexeme();
        if (TakeItem(reader, item.Token(), name, humanPlayer)) item.consumed = 1;
        if (item.Token() == "kingdomdescriptor") CheckSavedKingdomReference(reader, name, at.line, at.column);
    });
    m_name = name;
    m_humanPlayer = humanPlayer;
}

bool KingdomDescriptor::TakeItem(xIo::xSdl::eReader& reader, const std::string& key, eTag& name, bool& humanPlayer) {
    if (key == "kingdomdescriptor")
        reader >> name;
    else if (key == "humanplayer")
        reader >> humanPlayer;
    else
        return false;
    return true;
}

void KingdomDescriptor::LoadItems(xIo::xSdl::eReader& reader) {
    eTag name = m_name;
    bool humanPlayer = m_humanPlayer;
    while (!reader.End()) {
        const std::string key = reader.EnterBlock();
        // The answer is not needed: an unknown item is simply closed by the next step.
        TakeItem(reader, key, name, humanPlayer);
        reader.endb();
    }
    m_name = name;
    m_humanPlayer = humanPlayer;
}

}  // namespace Game
