/*
 * Implements two console commands for the game's texts: one compiles the source tables into a
 * dump, the other loads the dump into the running localizer. Both report to the console and return
 * 0, even when the reload fails.
 */
#include "Game/engine_control/LocalizationCommands.h"

#include <exception>

#include "Game/gui/InitGUI.h"
#include "Localization/LocalizerText.h"
#include "StdLibrary/Std/FileUtils.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/script/Arguments.h"

namespace xConsole {

Localization::CompileFolders ConsoleCompileFolders() {
    Localization::CompileFolders folders;
    folders.source = "resource.src\\localization";
    // Trailing separators are stripped so that exactly one is put back: "C:\Game\" gives
    // "C:\Game\localization". The empty test keeps back() from being called on an empty string.
    std::string executable = FileUtils::GetExecutableFolder();
    while (!executable.empty() && (executable.back() == '/' || executable.back() == '\\')) executable.pop_back();
    folders.output = executable + "\\localization";
    return folders;
}

int eAtom_zqCompileLocalization::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    Localization::CompileLocalization(ConsoleCompileFolders(),
                                      [](const std::string& line) { eWriter(MODE_NORMAL) << line << endl; });
    return 0;
}

int eAtom_zqReloadLocalization::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    Localization::LocalizerText* localizer = Game::GetLocalizerText();
    // The command can be typed before the interface has made its localizer, so this case is
    // reported and nothing is loaded.
    if (!localizer) {
        eWriter(MODE_ERROR) << "zqReloadLocalization: the interface has no localizer yet" << endl;
        return 0;
    }
    // A missing or damaged dump is the player's file: reported, never the end of the game.
    try {
        localizer->LoadMemoryDump("/locdata.md");
    } catch (const std::exception& error) {
        eWriter(MODE_ERROR) << "ERROR: " << error.what() << endl;
        return 0;
    }
    eWriter(MODE_NORMAL) << "Localization reloaded." << endl;
    return 0;
}

}  // namespace xConsole
