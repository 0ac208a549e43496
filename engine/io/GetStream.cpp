#include "engine/io/GetStream.h"

#include <filesystem>

#include "engine/io/FileStream.h"
#include "engine/io/Repository.h"

namespace xIo {

std::unique_ptr<eStream> GetStream(std::string_view name, int mode, std::size_t bufferSize) {
    const std::string canonical = xRepository::Name(name);
    if (canonical.empty()) return nullptr;
    if (mode == 0 || mode == STREAM_READ) {
        const std::string path = xRepository::ReadPath(canonical);
        if (path.empty()) return nullptr;
        auto stream = std::make_unique<eFileStream>(path, eFileStream::READ, bufferSize);
        if (!stream->IsOpen()) return nullptr;
        stream->SetName(canonical);
        return stream;
    }
    if (mode == STREAM_WRITE) {
        const std::string path = xRepository::WritePath(canonical);
        if (path.empty()) return nullptr;
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
        auto stream = std::make_unique<eFileStream>(path, eFileStream::WRITE, bufferSize);
        if (!stream->IsOpen()) return nullptr;
        stream->SetName(canonical);
        stream->OnCommit([canonical](const std::string& disk) { xRepository::Indexed(canonical, disk); });
        return stream;
    }
    return nullptr;
}

}  // namespace xIo
