#include "GUI/SystemLevel/BaseManagers/FileSystemStreamProvider.h"

#include "StdLibrary/IO/FileStreamIn.h"
#include "StdLibrary/Std/FileUtils.h"

namespace GUI {

std::unique_ptr<StdLib::IStreamIn> FileSystemStreamProvider::Open(const std::string& name) {
    auto stream = std::make_unique<StdLib::FileStreamIn>(name.c_str());
    if (!stream->IsOpened()) return nullptr;
    return stream;
}

bool FileSystemStreamProvider::Exists(const std::string& name) { return FileUtils::FileExists(name); }

void FileSystemStreamProvider::GetFileList(const std::string&, const std::string&, bool, std::vector<std::string>&) {}

}  // namespace GUI
