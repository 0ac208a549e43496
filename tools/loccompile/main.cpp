// loccompile SOURCE_FOLDER OUT
//
// Compiles the localization tables of the authoring folder SOURCE_FOLDER (LocTablesList.xml, the
// tables it lists, Styles/style.xml) into OUT/texts/locdata.md, with the columns described by
// OUT/texts/LocColumns.xml. Exit code 0 on success, 1 on failure (an existing dump is then left as it
// was), 2 on a wrong command line.
#include <iostream>
#include <string>

#include "Localization/CompileLocalization.h"
#include "engine/platform/FileSizeSignal.h"

int main(int argc, char** argv) {
    xPlatform::IgnoreFileSizeSignal();
    if (argc != 3) {
        std::cerr << "usage: loccompile SOURCE_FOLDER OUT\n"
                     "  reads SOURCE_FOLDER/LocTablesList.xml and OUT/texts/LocColumns.xml,\n"
                     "  writes OUT/texts/locdata.md\n";
        return 2;
    }
    Localization::CompileFolders folders;
    folders.source = argv[1];
    folders.output = argv[2];
    const bool compiled =
        Localization::CompileLocalization(folders, [](const std::string& line) { std::cout << line << '\n'; });
    return compiled ? 0 : 1;
}
