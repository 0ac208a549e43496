/*
 * Owns one directory descriptor and compares the folder behind it with the one a path names. A
 * move leaves -1 in the source, so a single object closes the descriptor.
 */
#include "engine/platform/HeldFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace xPlatform {

HeldFolder::HeldFolder(const std::string& path) : m_fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

HeldFolder::~HeldFolder() {
    if (m_fd >= 0) ::close(m_fd);
}

HeldFolder::HeldFolder(HeldFolder&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

HeldFolder& HeldFolder::operator=(HeldFolder&& other) noexcept {
    if (this != &other) {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

bool HeldFolder::IsAt(const std::string& path) const {
    struct stat held {};
    struct stat there {};
    if (m_fd < 0 || ::fstat(m_fd, &held) != 0 || ::stat(path.c_str(), &there) != 0) return false;
    // Inode numbers are unique only within a device, so both must match. stat follows links, so a
    // symbolic link to the held folder counts too.
    return S_ISDIR(there.st_mode) && held.st_dev == there.st_dev && held.st_ino == there.st_ino;
}

}  // namespace xPlatform
