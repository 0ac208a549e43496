#pragma once
// Reading a saved form whose parts are keyed blocks in any order: each block {key ...} of the
// current one is entered, handed to the visitor with its key and left, whatever the visitor left
// unread; unnamed values are passed over. The reader stays in the current block.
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
        const std::string key = reader.EnterBlock();
        visit(key);
        reader.endb();
    }
}

}  // namespace Game::Trading
