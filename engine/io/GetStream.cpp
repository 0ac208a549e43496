#include "engine/io/GetStream.h"

#include <filesystem>

#include "engine/io/FileStream.h"
#include "engine/io/MemoryFolder.h"
#include "engine/io/Repository.h"

namespace xIo {

std::unique_ptr<eStream> GetStream(std::string_view name, int mode, std::size_t bufferSize, std::string* why) {
    const std::string canonical = xRepository::Name(name);
    if (canonical.empty()) return nullptr;
    if (eMemoryFolder* folder = eMemoryFolder::Covering(canonical)) return folder->Open(canonical, mode);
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
        if (path.empty()) {
            if (why) *why = "no mount takes it";
            return nullptr;
        }
        // The folder may go again before the new file is made in it (another process deleting a
        // profile there): it is made again, a few times.
        const std::filesystem::path folder = std::filesystem::path(path).parent_path();
        std::unique_ptr<eFileStream> stream;
        std::error_code made;
        for (int attempt = 0; attempt < 3; ++attempt) {
            std::error_code ec;
            std::filesystem::create_directories(folder, made);
            stream = std::make_unique<eFileStream>(path, eFileStream::WRITE, bufferSize);
            if (stream->IsOpen() || std::filesystem::is_directory(folder, ec)) break;
        }
        if (!stream->IsOpen()) {
            // The folder's reason when it could not be made, else the file's own.
            if (why) *why = made ? made.message() : stream->ErrorText();
            return nullptr;
        }
        stream->SetName(canonical);
        stream->OnCommit([canonical](const std::string& disk) { xRepository::Indexed(canonical, disk); });
        return stream;
    }
    return nullptr;
}

}  // namespace xIo
