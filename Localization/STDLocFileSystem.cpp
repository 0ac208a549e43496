/*
 * Forwards the localizer's existence checks and opens to the local disk; each opened stream
 * belongs to the caller, and a failure gives null.
 */
#include "Localization/STDLocFileSystem.h"

#include "StdLibrary/IO/FileStreamIn.h"
#include "StdLibrary/Std/FileUtils.h"

namespace xConsole {

bool STDLocFileSystem::IsFileExists(const std::string& name) { return FileUtils::FileExists(name); }

std::unique_ptr<StdLib::IStreamIn> STDLocFileSystem::Open(const std::string& name) {
    auto stream = std::make_unique<StdLib::FileStreamIn>();
    if (!stream->Open(name.c_str())) return nullptr;
    return stream;
}

}  // namespace xConsole
