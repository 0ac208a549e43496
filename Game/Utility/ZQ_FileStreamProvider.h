#pragma once
// The interface library's files, read from the engine's resource repository.
#include "GUI/SystemLevel/BaseManagers/IFileStreamProvider.h"

namespace Game {

class ZQ_FileStreamProvider : public GUI::IFileStreamProvider {
public:
    // A stream whether or not the resource opened; the caller tests IsOpened.
    std::unique_ptr<StdLib::IStreamIn> Open(const std::string& name) override;
    bool Exists(const std::string& name) override;
    // With engineSelection: every resource the engine selects below the folder (the extension is
    // not used). Without: the folder's own files (not those of its subfolders) with the extension.
    void GetFileList(const std::string& folder, const std::string& extension, bool engineSelection,
                     std::vector<std::string>& result) override;
};

}  // namespace Game
