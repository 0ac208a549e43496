#pragma once
// Text from a console line or a script in an error line: in double quotes, cut after
// QUOTED_LENGTH bytes (at a character boundary) with "..." so that a huge word still gives a
// one-line message: `unknown command "zqAAAA..."`.
#include <cstddef>
#include <string_view>

#include "engine/core/String.h"

namespace xScript {

constexpr std::size_t QUOTED_LENGTH = 64;

string Quoted(std::string_view text);

}  // namespace xScript
