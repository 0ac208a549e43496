/*
 * Hands the static base one factory per command name; each call of a factory allocates a fresh
 * atom, so no two calls share one.
 */
#include "engine/script/RegisterScript.h"

#include "engine/script/AtomDelay.h"
#include "engine/script/AtomExpr.h"
#include "engine/script/AtomNot.h"
#include "engine/script/Base.h"

namespace xScript {

void RegisterScript() {
    StaticBase().AtomRegister("expr", []() -> eAtom* { return new eAtom_expr; });
    StaticBase().AtomRegister("!", []() -> eAtom* { return new eAtom_not; });
    StaticBase().AtomRegister("delay", []() -> eAtom* { return new eAtom_delay; });
}

}  // namespace xScript
