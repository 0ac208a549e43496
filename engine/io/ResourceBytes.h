#pragma once
// The whole of a resource's bytes, to read a small file at once or to compare what a write would
// put in place with what the disk holds already.
#include <optional>
#include <string>
#include <string_view>

namespace xIo {

// None when the resource cannot be opened to read (missing).
std::optional<std::string> ResourceBytes(std::string_view name);

}  // namespace xIo
