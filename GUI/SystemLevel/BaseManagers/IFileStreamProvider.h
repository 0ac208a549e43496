#pragma once
// How the interface library reaches its resource files; the game hands it its provider at
// start-up.
//
// The library owns this contract, and every provider (the library's own over the file system,
// the game's over its resource repository) keeps it:
//  - Open gives a stream that is open, or null when the file cannot be opened. A missing file is
//    an ordinary answer, never an error: many of the library's files are optional, and each
//    loader decides what a missing one means.
//  - OpenTXML on a missing file therefore answers false and logs nothing; a file that is present
//    but malformed answers false and logs the document library's error.
//  - FindFiles takes (folder, wildcard mask, also-search-the-file-system flag, out list) and
//    appends to the list.
#include <memory>
#include <string>
#include <vector>

#include "StdLibrary/IO/IStreamIn.h"

namespace TXML {
class Document;
}

namespace GUI {

class IFileStreamProvider {
public:
    virtual ~IFileStreamProvider() = default;
    // An open stream over the file, owned by the caller; null when it cannot be opened.
    virtual std::unique_ptr<StdLib::IStreamIn> Open(const std::string& name) = 0;
    // Whether the file can be opened.
    virtual bool Exists(const std::string& name) = 0;
    // Appends the names of the folder's files (not those of its subfolders) that match the
    // wildcard mask ('*' any run of characters, '?' one character). With searchFileSystem the
    // plain file system is searched as well as the provider's own store. Each name is one that
    // Open takes.
    virtual void FindFiles(const std::string& folder, const std::string& mask, bool searchFileSystem,
                           std::vector<std::string>& result) = 0;

    // Opens the file through Open and loads the document from it with the load format (0 text,
    // 1 binary, 2 detect). False, and nothing logged, when Open gives no stream. False when the
    // document library throws: its message is then written to the error log as a "TXML" line.
    bool OpenTXML(TXML::Document& document, const std::string& name, int format);
};

}  // namespace GUI
