#pragma once
// Helpers of the game's console commands: the base of a command with a fixed number of arguments,
// and its registration on the console's base under its name.
//
//     class eAtom_zqSaveGame : public Utility::eConsoleCommand<1> { int Execute(...) override; };
//     Utility::RegisterConsoleCommand<eAtom_zqSaveGame>("zqSaveGame");
#include "engine/script/Atom.h"
#include "engine/script/Base.h"
#include "engine/script/Console.h"

namespace Utility {

template <int ARGUMENTS>
class eConsoleCommand : public xScript::eAtom {
public:
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, ARGUMENTS); }
};

// Registering a command again changes nothing.
template <class T>
void RegisterConsoleCommand(const char* name) {
    xConsole::StaticBase().AtomRegister(name, []() -> xScript::eAtom* { return new T; });
}

}  // namespace Utility
