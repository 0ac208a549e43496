#pragma once
// Builds the compiled localization from the authoring folder: merges every table that
// "LocTablesList.xml" lists, passing each text through the replacement table of
// "Styles\style.xml", writes the dump and reads it back to prove it. The console command and
// the loccompile tool both run it.
//
// Localized texts are UTF-8 in memory, as all of the system's 8-bit text is: the compile keeps
// every text, comment and sheet name as the spreadsheet holds it (UTF-8) and records code page
// 65001 in the dump, whatever code page the columns file "LocColumns.xml" names (a table whose
// columns file says -7 gives "caf\xC3\xA9", not "caf\xE9"). The fonts map UTF-8 to the code
// page of their glyphs. A columns file that names no code page (0) is still an error.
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
