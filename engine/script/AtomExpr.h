#pragma once
// The engine atom "expr": a condition of terms, "{expr {term ...} {term ...}}". Its arguments
// (up to 8) are evaluated in order; the result is the bool true when every one is true (and when
// there is none). A term that is not a bool (or an int) writes the type warning and the result
// is the error.
#include "engine/script/Atom.h"

namespace xScript {

class eAtom_expr : public eAtom {
public:
    void LoadArguments(xIo::xSdl::eReader& reader) override;
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace xScript
