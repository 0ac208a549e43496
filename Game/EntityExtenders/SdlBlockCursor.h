#pragma once
// The key test of a LoadIt: one item of an extender's block at a time.
//
//     void Level::LoadIt(xIo::xSdl::eReaderIterator& it) {
//         Utility::SdlBlockCursor cursor(it);
//         if (cursor.Accept("level")) it.reader >> m_level;
//         else if (cursor.Accept("experience")) it.reader >> m_experience;
//         xEntity::eExtender::LoadIt(it);
//     }
#include <string_view>

#include "engine/io/Sdl/Reader.h"

namespace Utility {

class SdlBlockCursor {
public:
    explicit SdlBlockCursor(xIo::xSdl::eReaderIterator& it) : m_it(it) {}

    // True for a named item of that key (keys are lower case); the item is then marked consumed.
    bool Accept(std::string_view key) {
        if (!m_it.Named() || m_it.Token() != key) return false;
        m_it.consumed = 1;
        return true;
    }

    // Accept for an item of a list the block holds under that key, one item per entry: the key may
    // come again (a saved game's block takes a key once but its list items).
    bool AcceptItem(std::string_view key);

private:
    xIo::xSdl::eReaderIterator& m_it;
};

inline bool SdlBlockCursor::AcceptItem(std::string_view key) {
    if (!Accept(key)) return false;
    m_it.reader.ListItem();
    return true;
}

}  // namespace Utility
