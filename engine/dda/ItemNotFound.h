#pragma once
// The engine's text for an item a path does not name: GetItemNotFoundMsg("Property",
// "structure/door") is `Property "structure/door": item not found`.
#include <string_view>

#include "engine/core/String.h"

namespace xDda {

string GetItemNotFoundMsg(std::string_view kind, std::string_view path);

}  // namespace xDda
