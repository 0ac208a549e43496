#pragma once
// The console commands of the people who write the texts:
//
//   zqCompileLocalization   compiles the authoring tables of "resource.src\localization" (in the
//                           working folder) into "localization\texts\locdata.md" beside the
//                           executable, with the columns file there, and reads the dump back;
//                           progress and failure go to the console ("ERROR: ...", "ERROR.")
//   zqReloadLocalization    loads "/locdata.md" again into the running game's localizer, then
//                           "Localization reloaded."
//
// Neither takes an argument: the console line names no path.
#include "Game/Utility/ConsoleCommand.h"
#include "Localization/CompileLocalization.h"

namespace xConsole {

// The folders the compile works in: the source relative to the working folder, the output beside
// the executable.
Localization::CompileFolders ConsoleCompileFolders();

class eAtom_zqCompileLocalization : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override;
};

class eAtom_zqReloadLocalization : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override;
};

}  // namespace xConsole
