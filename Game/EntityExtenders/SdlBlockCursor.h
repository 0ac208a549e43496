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

#include "engine/io/Sdl/ReaderIterator.h"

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

private:
    xIo::xSdl::eReaderIterator& m_it;
};

}  // namespace Utility
