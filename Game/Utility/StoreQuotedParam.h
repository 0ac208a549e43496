#pragma once
// One text argument of compiled script text: a blank and the text in double quotes, unchanged.
#include <string_view>

namespace xHelper {
class eCompiler;
}

namespace Game::TriggerSystem {

void StoreQuotedParam(xHelper::eCompiler& compiler, std::string_view text);

}  // namespace Game::TriggerSystem
