#pragma once
// The localizer's files, read from the engine's resource repository.
#include "Localization/FileSystemInterface.h"

namespace Game {

class STDLocFileSystem : public Localization::FileSystemInterface {
public:
    bool IsFileExists(const std::string& name) override;
    // Null when the resource is missing.
    std::unique_ptr<StdLib::IStreamIn> Open(const std::string& name) override;
};

}  // namespace Game
