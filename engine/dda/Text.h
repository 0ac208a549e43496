#pragma once
// Names in data definitions are matched without regard to ASCII case: the structured-data writer
// stores keys lower-case, so a parameter "Cost" is read back from the key "cost".
#include <string_view>

#include "engine/core/String.h"

namespace xDda {

string LowerCase(std::string_view text);
bool SameText(std::string_view a, std::string_view b);

}  // namespace xDda
