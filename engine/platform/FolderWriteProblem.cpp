#include "engine/platform/FolderWriteProblem.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/platform/KillPoint.h"

namespace xPlatform {

std::string FolderWriteProblem(const std::string& folder, std::string* tried) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path at = fs::path(folder).lexically_normal();
    if (at.has_filename() == false && at.has_parent_path()) at = at.parent_path();  // "a/b/" is "a/b"
    while (!fs::exists(at, ec) && at.has_parent_path() && at.parent_path() != at) at = at.parent_path();
    if (tried) *tried = at.string();
    if (!fs::is_directory(at, ec)) return std::strerror(ENOTDIR);
    // A file without a name: the system asks of it what it asks of any new file in the folder, and
    // a run killed before it closes leaves nothing behind.
    if (const int fd = ::open(at.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600); fd >= 0) {
        KillPoint("probe");
        ::close(fd);
        return {};
    }
    // EOPNOTSUPP (and EISDIR from a kernel that predates it): a file system without such files
    // is probed with a named file.
    if (errno != EOPNOTSUPP && errno != EISDIR) return std::strerror(errno);
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 8; ++attempt) {
        const fs::path probe = at / (".write-probe." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "~");
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            KillPoint("probe");
            ::close(fd);
            ::unlink(probe.c_str());
            return {};
        }
        if (errno != EEXIST) return std::strerror(errno);
    }
    return std::strerror(EEXIST);
}

}  // namespace xPlatform
