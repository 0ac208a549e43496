/*
 * Hands the text on to the script compiler, so callers need no more than its forward declaration.
 */
#include "Game/Utility/StoreQuotedParam.h"

#include "engine/scene/ScriptCompiler.h"

namespace Game::TriggerSystem {

void StoreQuotedParam(xHelper::eCompiler& compiler, std::string_view text) { compiler.StoreQuoted(text); }

}  // namespace Game::TriggerSystem
