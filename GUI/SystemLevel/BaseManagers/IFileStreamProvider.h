#pragma once
// How the interface library reaches its resource files; the game hands it its provider at
// start-up.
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
    // A stream that may be one that did not open (test IsOpened); null only when no stream
    // could be made at all.
    virtual std::unique_ptr<StdLib::IStreamIn> Open(const std::string& name) = 0;
    virtual bool Exists(const std::string& name) = 0;
    // Fills the list with the resource names of the folder's files with the extension, or with
    // everything the engine's selection of the folder gives.
    virtual void GetFileList(const std::string& folder, const std::string& extension, bool engineSelection,
                             std::vector<std::string>& result) = 0;

    // Opens the file through Open and loads the document from it with the load format (0 text,
    // 1 binary, 2 detect). False when no stream could be made, and when the document library
    // throws: its message is then written to the error log as a "TXML" line. A stream that did
    // not open is the library's "Cannot load TXML from not opened stream" error.
    bool OpenTXML(TXML::Document& document, const std::string& name, int format);
};

}  // namespace GUI
