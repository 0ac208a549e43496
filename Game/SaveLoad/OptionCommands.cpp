/*
 * Copies a boolean typed at the console into the value behind ShowEmotes(); an argument that
 * cannot be read leaves it unchanged.
 */
#include "Game/SaveLoad/OptionCommands.h"

#include "Game/SaveLoad/GameSpecificOptions.h"
#include "engine/script/Arguments.h"

namespace Game {

int eAtom_zqFlagShowEmote::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    bool show = true;
    if (!xScript::GetBoolArgument(show, args[0], "")) return 0;
    ShowEmotes() = show;
    return 0;
}

}  // namespace Game
