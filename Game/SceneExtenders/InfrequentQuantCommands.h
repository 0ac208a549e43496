#pragma once
// Console commands that count the infrequent-update manager's work:
//   zqInfrequentQuantManagerSubscribers   the members of all sections of both clocks
//   zqInfrequentQuantManagerSections      the game-time sections
#include "engine/script/Atom.h"

namespace Game {

class eAtom_zqInfrequentQuantManagerSubscribers : public xScript::eAtom {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_zqInfrequentQuantManagerSections : public xScript::eAtom {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

// Registers both on the console base.
void RegisterInfrequentQuantCommands();

}  // namespace Game
