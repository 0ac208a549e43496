/*
 * Writes a kingdom descriptor as two named values and reads them back in either order.
 */
#include "Game/PlayerManagement/KingdomDescriptor.h"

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
    // Both locals start from the present values, so a key missing from the block leaves its field
    // as it was, and a read that throws changes neither.
    bool humanPlayer = m_humanPlayer;
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        if (item.Token() == "kingdomdescriptor") {
            reader >> name;
            item.consumed = 1;
        } else if (item.Token() == "humanplayer") {
            reader >> humanPlayer;
            item.consumed = 1;
        }
    });
    m_name = name;
    m_humanPlayer = humanPlayer;
}

}  // namespace Game
