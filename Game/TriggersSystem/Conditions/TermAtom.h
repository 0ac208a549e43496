#pragma once
// What the atoms of the mission-script terms share: the term's verdict packed as the engine's
// bool, and the atom class of one term that reads a fixed number of arguments.
//
//     class eAtom_SC_TagAnnihilation : public TermAtom<TAG_ANNIHILATION_ATOM, 1> {
//         int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override;
//     };
#include "engine/dda/Value.h"
#include "engine/script/Atom.h"

namespace Game::TriggerSystem {

inline void PackVerdict(xDda::eValue& result, bool verdict) { result.Set(verdict); }

template <const char* AtomName, int Count>
class TermAtom : public xScript::eAtom {
public:
    static constexpr const char* NAME = AtomName;
    void LoadArguments(xIo::xSdl::eReader& reader) override {
        if constexpr (Count > 0) LoadArgumentAtoms(reader, Count);
    }
};

}  // namespace Game::TriggerSystem
