#pragma once
// Reading a saved form whose parts are keyed blocks in any order: each block {key ...} of the
// current one is entered, handed to the visitor with its key and left, whatever the visitor left
// unread (a visitor that walks the block with eReader::Walk has left it already); unnamed values
// are passed over. The reader stays in the current block.
//
//     ForEachKeyedBlock(reader, [&](const std::string& key) { if (key == "guild") ...; });
#include <string>

#include "engine/io/Sdl/Reader.h"

namespace Game::Trading {

template <class Visit>
void ForEachKeyedBlock(xIo::xSdl::eReader& reader, Visit visit) {
    while (!reader.End()) {
        if (reader.Peek() != xIo::xSdl::LEX_OPEN) {
            reader.SkipBlock(true);
            continue;
        }
        const int depth = reader.Depth();
        const std::string key = reader.EnterBlock();
        visit(key);
        if (reader.Depth() > depth) reader.endb();
    }
}

}  // namespace Game::Trading
