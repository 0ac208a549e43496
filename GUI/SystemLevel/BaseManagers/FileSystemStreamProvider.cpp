/*
 * Answers the provider's requests with plain file streams and file searches, keeping no state
 * between calls.
 */
#include "GUI/SystemLevel/BaseManagers/FileSystemStreamProvider.h"

#include <algorithm>

#include "StdLibrary/IO/FileStreamIn.h"
#include "StdLibrary/Std/FileUtils.h"

namespace GUI {

std::unique_ptr<StdLib::IStreamIn> FileSystemStreamProvider::Open(const std::string& name) {
    auto stream = std::make_unique<StdLib::FileStreamIn>(name.c_str());
    if (!stream->IsOpened()) return nullptr;
    return stream;
}

bool FileSystemStreamProvider::Exists(const std::string& name) { return FileUtils::FileExists(name); }

void FileSystemStreamProvider::FindFiles(const std::string& folder, const std::string& mask, bool,
                                         std::vector<std::string>& result) {
    std::vector<std::string> names;
    FileUtils::ListFilesByMask(folder, mask, false, names);
    // Sorted in a local list, so names the caller already had in the result keep their places.
    std::sort(names.begin(), names.end());
    // "ui" and "a.xml" give "ui/a.xml", "ui/" gives the same, and an empty folder leaves the bare
    // name.
    const bool separated = folder.empty() || folder.back() == '/' || folder.back() == '\\';
    for (const std::string& name : names) result.push_back(separated ? folder + name : folder + "/" + name);
}

}  // namespace GUI
