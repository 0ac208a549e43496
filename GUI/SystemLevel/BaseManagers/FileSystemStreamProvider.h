#pragma once
// The library's own provider over the plain file system: names are paths as they stand. The game
// installs its provider over the resource repository instead; tools and tests use this one.
#include "GUI/SystemLevel/BaseManagers/IFileStreamProvider.h"

namespace GUI {

class FileSystemStreamProvider : public IFileStreamProvider {
public:
    // A stream over the file, or null when it cannot be opened.
    std::unique_ptr<StdLib::IStreamIn> Open(const std::string& name) override;
    // Whether a search of the file system finds the file.
    bool Exists(const std::string& name) override;
    // Appends the folder's files that match the mask (case-sensitive, as the file system is), as
    // folder + name, in name order. The file system is this provider's only store, so the flag
    // changes nothing.
    void FindFiles(const std::string& folder, const std::string& mask, bool searchFileSystem,
                   std::vector<std::string>& result) override;
};

}  // namespace GUI
