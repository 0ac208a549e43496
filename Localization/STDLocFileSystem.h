#pragma once
// The localizer's files as plain files of the local disk (relative to the working folder unless
// absolute): what the localization compile reads its authoring folders through.
#include "Localization/FileSystemInterface.h"

namespace xConsole {

class STDLocFileSystem : public Localization::FileSystemInterface {
public:
    bool IsFileExists(const std::string& name) override;
    // Null when the file cannot be opened.
    std::unique_ptr<StdLib::IStreamIn> Open(const std::string& name) override;
};

}  // namespace xConsole
