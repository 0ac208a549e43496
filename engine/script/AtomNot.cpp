/*
 * Negates one bool argument; the error is set first, so a failed conversion leaves it as the
 * result.
 */
#include "engine/script/AtomNot.h"

#include "engine/script/Arguments.h"

namespace xScript {

int eAtom_not::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    SetErr(result);
    bool term = false;
    if (!GetBoolArgument(term, args[0], "")) return 0;
    result.Set(!term);
    return 0;
}

}  // namespace xScript
