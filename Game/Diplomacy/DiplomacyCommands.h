#pragma once
// The diplomacy's console command:
//   zqDumpDiplomacy NAME   writes the relation table as an HTML page to "dumps/NAME" in the
//                          player's profile. NAME is a plain file name: a folder part, "..", an
//                          absolute name or a drive fails the command and writes nothing.
#include "engine/script/Atom.h"

namespace Game::Diplomacy {

class eAtom_zqDumpDiplomacy : public xScript::eAtom {
public:
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 1); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::Diplomacy
