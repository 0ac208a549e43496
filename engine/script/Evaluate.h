#pragma once
// Running a compiled atom at once: the argument atoms are evaluated in order (nested calls
// first), then the atom's per-stack data is made, Execute runs with the argument values, and the
// data is destroyed again, also when Execute throws. While Execute runs, CurrentAtom() is the
// atom, so that the typed getters can name it in their warnings.
#include "engine/script/Atom.h"

namespace xScript {

// Returns what Execute returned (0).
int Evaluate(eAtom& atom, xDda::eValue& result);

// The same with per-stack data the caller keeps (a stack, Stack.h): the arguments are evaluated,
// the result set to void and Execute called with `data`; nothing is made or destroyed.
int ExecuteWithData(eAtom& atom, xDda::eValue& result, void* data);

// The atom whose Execute runs now (the innermost one), or null.
const eAtom* CurrentAtom();

}  // namespace xScript
