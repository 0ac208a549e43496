#pragma once
// How the interface library reaches its resource files; the game hands it its provider at
// start-up.
#include <memory>
#include <string>
#include <vector>

#include "StdLibrary/IO/IStreamIn.h"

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
    // OpenTXML arrives with the XML document loader.
};

}  // namespace GUI
