#pragma once
// A folder whose entries cannot be removed or added, for the life of the object, as on a read-only
// disk. Root ignores a folder's permission bits, so as root the folder is made immutable (the
// file system's "i" attribute) instead; without either, Applied() is false and a test skips
// rather than pass without the failure it is about. Restored at the end.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace TestSupport {

class UndeletableFolder {
public:
    explicit UndeletableFolder(const std::filesystem::path& folder) : m_folder(folder) {
        std::error_code ec;
        m_perms = std::filesystem::status(folder, ec).permissions();
        if (::geteuid() == 0) {
            m_immutable = SetImmutable(true);
        } else {
            std::filesystem::permissions(folder, std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                                     std::filesystem::perms::others_write,
                                         std::filesystem::perm_options::remove, ec);
        }
        // Whatever was tried, only a folder that really refuses a new entry counts.
        const std::filesystem::path probe = folder / "probe~";
        m_applied = !std::ofstream(probe).is_open();
        if (!m_applied) std::filesystem::remove(probe, ec);
    }
    ~UndeletableFolder() {
        if (m_immutable) SetImmutable(false);
        std::error_code ec;
        std::filesystem::permissions(m_folder, m_perms, ec);
    }
    UndeletableFolder(const UndeletableFolder&) = delete;
    UndeletableFolder& operator=(const UndeletableFolder&) = delete;

    bool Applied() const { return m_applied; }
    // The folder was moved since (by the code under test): it is restored where it is now.
    void Follow(const std::filesystem::path& moved) { m_folder = moved; }

private:
    bool SetImmutable(bool on) const {
        const int fd = ::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    std::filesystem::path m_folder;
    std::filesystem::perms m_perms = std::filesystem::perms::unknown;
    bool m_immutable = false;
    bool m_applied = false;
};

}  // namespace TestSupport
