#include "engine/script/AtomExpr.h"

#include "engine/io/Sdl/Reader.h"
#include "engine/script/Arguments.h"
#include "engine/script/Load.h"

namespace xScript {

void eAtom_expr::LoadArguments(xIo::xSdl::eReader& reader) {
    // The count is not fixed: every argument up to the end of the call (LoadCall names a ninth).
    while (!reader.End() && static_cast<int>(Arguments().size()) < MAX_ARGUMENTS) AddArgument(LoadValue(reader));
}

int eAtom_expr::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    SetErr(result);
    bool all = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        bool term = false;
        const string position = args.size() == 1 ? string() : std::to_string(i + 1);
        if (!GetBoolArgument(term, args[i], position)) return 0;
        all = all && term;
    }
    result.Set(all);
    return 0;
}

}  // namespace xScript
