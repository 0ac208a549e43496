#pragma once
// The interface library's files, read from the engine's resource repository. Names are resource
// names (case and separators do not matter); a name that leaves the repository opens nothing and
// lists nothing.
#include "GUI/SystemLevel/BaseManagers/IFileStreamProvider.h"

namespace Game {

class ZQ_FileStreamProvider : public GUI::IFileStreamProvider {
public:
    // An open stream over the resource, or null when the repository cannot open it.
    std::unique_ptr<StdLib::IStreamIn> Open(const std::string& name) override;
    bool Exists(const std::string& name) override;
    // Appends the resource names of the folder's own files (not those of its subfolders) whose
    // file names match the mask, without regard to case, in name order. With searchFileSystem the
    // folder's place on the disk is searched too, which finds what the repository's table does
    // not hold (the player's profile storage, "@/..."); each name is listed once.
    void FindFiles(const std::string& folder, const std::string& mask, bool searchFileSystem,
                   std::vector<std::string>& result) override;
};

}  // namespace Game
