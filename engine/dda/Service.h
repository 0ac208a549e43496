#pragma once
// Stored data of a server tree (the ".set" files of data definitions, settings and mission items).
// A page is stored as its parameters in page order, each a named item {"<name>" value}, and each
// sub-level as a named block {"<sub-level>" ...}; keys are written lower-case and matched without
// regard to case. Loading goes item by item in stored order, so keys may come in any order,
// unknown keys are passed over and a missing key leaves its parameter as it was.
//
//     {                                    <- a ".set" file is one unnamed block
//         {cost 2.5}
//         {"production time" 30}
//         {"per day" {gold 10} {wood 2.0}}
//     }
//
// A vector of servers (eGenericVector, Vector.h) is stored whole: its items in order, each a block
// named by the item holding its type and its page.
#include <string_view>

namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace xDda {
class eServer;
}

namespace xDda::xService {

// Writes the page into the writer's current block.
void Store(eServer& server, xIo::xSdl::eWriter& writer);
// Reads the items of the reader's current block up to its end (the reader stays in the block).
// A malformed item throws xIo::xSdl::EFormat; the items before it are loaded.
void Load(eServer& server, xIo::xSdl::eReader& reader);

// A resource holding one unnamed block; the old file stays in place when writing fails.
// Errors are reported (xDebug::Error, naming the resource) and answered false.
bool Store(eServer& server, std::string_view resourceName);
bool Load(eServer& server, std::string_view resourceName);

}  // namespace xDda::xService
