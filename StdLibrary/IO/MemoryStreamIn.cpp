/*
 * Serves reads from its own copy of a block of bytes. Opening fills the buffer and ReadBuf
 * advances through it; a buffer left empty is what marks the stream closed.
 */
#include "StdLibrary/IO/MemoryStreamIn.h"

#include <cstring>

#include "StdLibrary/IO/MemoryPosition.h"
#include "StdLibrary/Std/EmptyString.h"

namespace StdLib {

MemoryStreamIn::MemoryStreamIn(IStreamIn& source) { Open(source); }
MemoryStreamIn::MemoryStreamIn(int size, const void* data) { Open(size, data); }

bool MemoryStreamIn::Open(IStreamIn& source) {
    Close();
    // Only the unread part is copied: a source of 100 bytes standing at 40 gives 60. With nothing
    // left, the stream stays closed.
    const int n = source.GetSize() - source.GetPos();
    if (n > 0) {
        m_buffer.resize(static_cast<size_t>(n));
        // A source that gives fewer bytes than it announced must not leave zeros that look
        // like data: keep only what was read.
        const int read = source.ReadBuf(m_buffer.data(), n);
        m_buffer.resize(static_cast<size_t>(read > 0 ? read : 0));
    }
    return IsOpened();
}

bool MemoryStreamIn::Open(int size, const void* data) {
    Close();
    if (size > 0 && data) {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        // Copied, so the caller may free or change its block afterwards.
        m_buffer.assign(bytes, bytes + size);
    }
    return IsOpened();
}

const std::string& MemoryStreamIn::GetName() const { return EmptyString(); }

void MemoryStreamIn::Close() {
    m_buffer.clear();
    m_position = 0;
}

void MemoryStreamIn::Seek(int offset, int origin) {
    if (!IsOpened()) return;
    m_position = MemorySeekTarget(m_position, GetSize(), offset, origin);
}

int MemoryStreamIn::ReadBuf(void* buffer, int count) {
    if (!IsOpened()) return 0;
    const int size = GetSize();
    // 64 bits keep a huge count from overflowing when the position is added. At position 8 of 10,
    // a count of 5 is cut to 2; a negative count reads nothing.
    long long n = count;
    if (n + m_position >= size) n = size - m_position;
    if (n <= 0) return 0;
    std::memcpy(buffer, m_buffer.data() + m_position, static_cast<size_t>(n));
    m_position += static_cast<int>(n);
    return static_cast<int>(n);
}

}  // namespace StdLib
