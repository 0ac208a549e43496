/*
 * Reads a disk file through a raw descriptor, which is also the open state: -1 means closed. The
 * system keeps the position, so reads, seeks and GetPos all work on the same one.
 */
#include "StdLibrary/IO/FileStreamIn.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "StdLibrary/IO/FilePosition.h"
#include "StdLibrary/Std/FileUtils.h"
#include "StdLibrary/Std/StrUtils.h"
#include "engine/platform/CodePage.h"

namespace StdLib {

FileStreamIn::FileStreamIn(const char* name) { Open(name); }
FileStreamIn::FileStreamIn(const wchar_t* name) { Open(name); }
FileStreamIn::~FileStreamIn() { Close(); }

bool FileStreamIn::Open(const char* name) {
    Close();
    if (!name || !*name) return false;
    // Stored before the open is tried, so GetName still gives it after a failure.
    m_name = name;
    const int fd = open(FileUtils::ToHostPath(name).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info;
    // A read-only open succeeds on a folder, so folders are turned away here, before m_fd is set.
    if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        close(fd);
        return false;
    }
    posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    m_fd = fd;
    return IsOpened();
}

bool FileStreamIn::Open(const wchar_t* name) {
    if (!name || !*name) {
        Close();
        return false;
    }
    return Open(StrUtils::WideToANSI(name, xPlatform::CP_THREAD_ACP).c_str());
}

void FileStreamIn::Close() {
    m_name.clear();
    m_size = -1;
    if (m_fd >= 0) close(m_fd);
    m_fd = -1;
}

int FileStreamIn::GetSize() const {
    if (m_fd < 0) return 0;
    // -1 means not asked yet. A file that grows later keeps its first size here, and IsEOF
    // compares with that.
    if (m_size < 0) {
        struct stat info;
        m_size = fstat(m_fd, &info) == 0 ? FilePosition::Capped(info.st_size) : 0;
    }
    return m_size;
}

int FileStreamIn::GetPos() const { return m_fd < 0 ? 0 : FilePosition::Get(m_fd); }

void FileStreamIn::Seek(int offset, int origin) {
    if (m_fd >= 0) FilePosition::Seek(m_fd, offset, origin);
}

int FileStreamIn::ReadBuf(void* buffer, int count) {
    if (m_fd < 0 || count <= 0) return 0;
    // May give fewer bytes than asked; the end of the file and an error both come back as 0.
    const ssize_t n = read(m_fd, buffer, static_cast<size_t>(count));
    return n > 0 ? static_cast<int>(n) : 0;
}

}  // namespace StdLib
