/*
 * Holds one process-wide flag, read and set through functions or set by a console atom.
 */
#include "Game/Utility/HeavyOperation.h"

#include "engine/script/Arguments.h"

namespace Game {

namespace {
bool heavyOperationAllowed = true;
}

bool IsHeavyOperationAllowed() { return heavyOperationAllowed; }
void SetHeavyOperationAllowed(bool allowed) { heavyOperationAllowed = allowed; }

int eAtom_zqHeavyOpAllowed::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    // The result stays the error value even when the switch is set.
    xScript::SetErr(result);
    bool allowed = true;
    // An argument that does not read as a bool leaves the switch unchanged.
    if (xScript::GetBoolArgument(allowed, args[0], "")) heavyOperationAllowed = allowed;
    return 0;
}

}  // namespace Game
