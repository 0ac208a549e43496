/*
 * Runs the localization build from start to end: loads the replacements, merges the tables, saves
 * the dump and loads it again with the same localizer. Exceptions derived from std::exception end
 * as printed lines and a false result.
 */
#include "Localization/CompileLocalization.h"

#include <exception>
#include <iostream>
#include <memory>

#include "Localization/LocalizerText.h"
#include "Localization/STDLocFileSystem.h"
#include "Localization/TextReplace.h"

namespace Localization {

std::string SourceFolderWithSeparator(const std::string& folder) {
    // The empty check must come first, since back() on an empty string is undefined. "data"
    // becomes "data\", "data/" stays, and an empty folder gives "\".
    if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) return folder;
    return folder + "\\";
}

bool CompileLocalization(const CompileFolders& folders, const std::function<void(const std::string&)>& print) {
    const std::string source = SourceFolderWithSeparator(folders.source);
    const std::string columnsFolder = folders.output + "\\texts\\";
    const std::string dumpFile = folders.output + "\\texts\\locdata.md";
    print("Source directory [" + source + "]");
    print(std::string("Endian switch [") + "OFF" + "]");
    print("Encoding...");

    try {
        // Declared before the localizer that is given its address, so it is destroyed after it.
        xConsole::STDLocFileSystem fileSystem;
        auto localizer = std::make_unique<LocalizerText>(&fileSystem);
        TextReplace replace(localizer.get(), true);
        replace.Load(source + "Styles\\style.xml", 0, 1);
        localizer->SetStrict(true);
        localizer->UseLocalizedTexts(source, &replace, columnsFolder, nullptr);
        print("Platform [" + localizer->GetPlatform() + "]");
        localizer->SaveMemoryDump(dumpFile, false);
        std::cout << "loading encoded..." << std::endl;
        // An exception thrown while reading back also makes the build fail.
        localizer->LoadMemoryDump(dumpFile);
        print("Done!");
        print("Localization reloaded.");
        return true;
    } catch (const std::exception& e) {
        print(std::string("ERROR: ") + e.what());
        print("ERROR.");
        return false;
    }
}

}  // namespace Localization
