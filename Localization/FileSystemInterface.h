#pragma once
// How the localizer reaches its files: the game hands it one that reads the resource repository.
#include <memory>
#include <string>

#include "StdLibrary/IO/IStreamIn.h"

namespace Localization {

class FileSystemInterface {
public:
    virtual bool IsFileExists(const std::string& name) = 0;
    // An open stream, or null when the file cannot be opened.
    virtual std::unique_ptr<StdLib::IStreamIn> Open(const std::string& name) = 0;
    virtual ~FileSystemInterface() = default;
};

}  // namespace Localization
