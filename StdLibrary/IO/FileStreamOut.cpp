#include "StdLibrary/IO/FileStreamOut.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <climits>

#include "StdLibrary/IO/FilePosition.h"
#include "StdLibrary/Std/FileUtils.h"
#include "StdLibrary/Std/StrUtils.h"
#include "engine/platform/CodePage.h"

namespace StdLib {

FileStreamOut::FileStreamOut(const char* name) { Open(name); }
FileStreamOut::FileStreamOut(const wchar_t* name) { Open(name); }
FileStreamOut::~FileStreamOut() { Close(); }

bool FileStreamOut::Open(const char* name) {
    Close();
    if (!name || !*name) return false;
    m_name = name;
    m_fd = open(FileUtils::ToHostPath(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    return IsOpened();
}

bool FileStreamOut::Open(const wchar_t* name) {
    if (!name || !*name) {
        Close();
        return false;
    }
    return Open(StrUtils::WideToANSI(name, xPlatform::CP_THREAD_ACP).c_str());
}

void FileStreamOut::Close() {
    m_name.clear();
    m_written = 0;
    if (m_fd >= 0) close(m_fd);
    m_fd = -1;
}

int FileStreamOut::GetPos() const { return m_fd < 0 ? 0 : FilePosition::Get(m_fd); }

void FileStreamOut::Seek(int offset, int origin) {
    if (m_fd >= 0) FilePosition::Seek(m_fd, offset, origin);
}

int FileStreamOut::Write(const void* data, int count) {
    if (m_fd < 0 || count <= 0) return 0;
    const ssize_t n = write(m_fd, data, static_cast<size_t>(count));
    if (n <= 0) return 0;
    m_written = static_cast<int>(std::min<long long>(static_cast<long long>(m_written) + n, INT_MAX));
    return static_cast<int>(n);
}

}  // namespace StdLib
