/*
 * Sends writes to an atomic file writer and decides whether its result replaces the old file.
 * Commit and Close put it in place, Discard drops it, and the destructor picks one of the two;
 * each way ends by resetting the name and the byte count.
 */
#include "StdLibrary/IO/FileStreamOut.h"

#include <algorithm>
#include <climits>
#include <exception>

#include "StdLibrary/IO/FilePosition.h"
#include "StdLibrary/Std/FileUtils.h"
#include "StdLibrary/Std/StrUtils.h"
#include "engine/platform/CodePage.h"

namespace StdLib {

FileStreamOut::FileStreamOut(const char* name) { Open(name); }
FileStreamOut::FileStreamOut(const wchar_t* name) { Open(name); }

FileStreamOut::~FileStreamOut() {
    // Destroyed by an exception unwinding: what was written is incomplete, keep the old file.
    if (std::uncaught_exceptions() > m_uncaught) Discard();
    else Close();
}

bool FileStreamOut::Open(const char* name) {
    Close();
    if (!name || !*name) return false;
    m_name = name;
    // Compared in the destructor. A stream opened while one exception is already in flight still
    // commits if that count is unchanged at its end; only a newer exception makes it discard.
    m_uncaught = std::uncaught_exceptions();
    return m_file.Open(FileUtils::ToHostPath(name));
}

bool FileStreamOut::Open(const wchar_t* name) {
    if (!name || !*name) {
        Close();
        return false;
    }
    return Open(StrUtils::WideToANSI(name, xPlatform::CP_THREAD_ACP).c_str());
}

void FileStreamOut::Close() { Commit(); }

bool FileStreamOut::Commit() {
    const bool placed = m_file.IsOpen() && m_file.Commit();
    Forget();
    return placed;
}

void FileStreamOut::Discard() {
    m_file.Abandon();
    Forget();
}

void FileStreamOut::Forget() {
    m_name.clear();
    m_written = 0;
}

int FileStreamOut::GetPos() const { return IsOpened() ? FilePosition::Capped(m_file.Position()) : 0; }

void FileStreamOut::Seek(int offset, int origin) {
    if (IsOpened()) m_file.Seek(offset, FilePosition::Whence(origin));
}

int FileStreamOut::Write(const void* data, int count) {
    if (!IsOpened() || count <= 0) return 0;
    const auto n = static_cast<long long>(m_file.Write(data, static_cast<size_t>(count)));
    // Summed in 64 bits and held at INT_MAX, so the count stops there instead of wrapping on very
    // long outputs.
    m_written = static_cast<int>(std::min<long long>(m_written + n, INT_MAX));
    return static_cast<int>(n);
}

}  // namespace StdLib
