/*
 * Writes the current scene's relation table as an HTML dump: the name argument is checked first,
 * then the diplomacy is looked up, and only then is the page made and written.
 */
#include "Game/Diplomacy/DiplomacyCommands.h"

#include <sstream>

#include "Game/Diplomacy/Diplomacy.h"
#include "Game/Utility/DumpFileName.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/io/GetStream.h"
#include "engine/script/Arguments.h"

namespace Game::Diplomacy {

int eAtom_zqDumpDiplomacy::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string name;
    if (!xScript::GetStringArgument(name, args[0], "")) return 0;
    if (!Utility::CheckDumpFileName("zqDumpDiplomacy", name)) return 0;
    const Diplomacy* diplomacy = Diplomacy::Get();
    if (!diplomacy) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "zqDumpDiplomacy: no mission is loaded" << xConsole::endl;
        return 0;
    }
    // The page is made whole in memory, so WriteDump gets the finished text as one string.
    std::ostringstream page;
    diplomacy->WriteHtml(page);
    if (!Utility::WriteDump(name, page.str())) {
        xDebug::Warning(2, "Diplomacy/Diplomacy", 391, "Can't create stream " + Utility::DumpResource(name));
        return 0;
    }
    return 0;
}

}  // namespace Game::Diplomacy
