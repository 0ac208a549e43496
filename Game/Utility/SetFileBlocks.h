#pragma once
// The named blocks of a ".set" file, which wraps its blocks in unnamed ones: every block of that
// name, at any depth of unnamed blocks up to `maxDepth`, is entered and handed to the visitor
// (which reads what it wants, or walks it whole; the rest of the block is skipped); everything
// else is passed over.
//
//     Utility::VisitSetFileBlocks(reader, "hint_setting", 8, [&](xIo::xSdl::eReader& r) { ... });
#include <functional>
#include <string_view>

namespace xIo::xSdl {
class eReader;
}

namespace Utility {

void VisitSetFileBlocks(xIo::xSdl::eReader& reader, std::string_view name, int maxDepth,
                        const std::function<void(xIo::xSdl::eReader&)>& visit);

}  // namespace Utility
