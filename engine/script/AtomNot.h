#pragma once
// The engine atom "!": the negation of its one argument, "{! {ST_Building_Exist \"castle\" 1}}".
#include "engine/script/Atom.h"

namespace xScript {

class eAtom_not : public eAtom {
public:
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 1); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace xScript
