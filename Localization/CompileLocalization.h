#pragma once
// Builds the compiled localization from the authoring folder: merges every table that
// "LocTablesList.xml" lists, passing each text through the replacement table of
// "Styles\style.xml", writes the dump and reads it back to prove it. The console command and
// the loccompile tool both run it.
#include <functional>
#include <string>

namespace Localization {

struct CompileFolders {
    // The authoring folder: tables list, tables, "Styles\style.xml".
    std::string source;
    // The game's localization folder: "texts\LocColumns.xml" is read there and
    // "texts\locdata.md" written.
    std::string output;
};

// Prints its progress lines through `print` (one line per call). A failure is printed as
// "ERROR: <message>" and "ERROR." and answered with false; a dump written before it stays.
bool CompileLocalization(const CompileFolders& folders, const std::function<void(const std::string&)>& print);

// The source folder with "\" appended unless it already ends in "\" or "/".
std::string SourceFolderWithSeparator(const std::string& folder);

}  // namespace Localization
