/*
 * Walks the blocks with one loop and a depth counter instead of recursion, entering unnamed blocks
 * down to maxDepth, calling visit inside blocks of the wanted name and skipping the rest.
 */
#include "Game/Utility/SetFileBlocks.h"

#include <string>

#include "engine/io/Sdl/Lexer.h"
#include "engine/io/Sdl/Reader.h"

namespace Utility {

void VisitSetFileBlocks(xIo::xSdl::eReader& reader, std::string_view name, int maxDepth,
                        const std::function<void(xIo::xSdl::eReader&)>& visit) {
    int depth = 0;
    for (;;) {
        if (reader.End()) {
            // At depth 0 the end finishes the walk; deeper, it only closes the unnamed block
            // entered last, and the loop goes on after it.
            if (depth == 0) break;
            reader.endb();
            --depth;
            continue;
        }
        if (reader.Peek() != xIo::xSdl::LEX_OPEN) {
            reader.SkipBlock(true);
            continue;
        }
        const std::string block = reader.PeekBlockName();
        if (block.empty() && depth < maxDepth) {
            reader.begb();
            ++depth;
            continue;
        }
        if (block != name) {
            reader.SkipBlock(true);
            continue;
        }
        const int outside = reader.Depth();
        reader.EnterBlock();
        visit(reader);
        // A visitor that walked the block has left it already.
        if (reader.Depth() > outside) reader.endb();
    }
}

}  // namespace Utility
