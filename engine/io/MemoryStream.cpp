/*
 * Reads, writes and seeks over bytes held in a string. Both stream classes share SeekTarget() for
 * the bounds and ReadFrom() for copying, and each advances its own position.
 */
#include "engine/io/MemoryStream.h"

#include <algorithm>
#include <cstring>

namespace xIo {

// With size 10 and position 4, offset 3 from the current position gives 7 and offset -2 from the
// end gives 8. The end itself is a valid target; one byte further gives -1.
std::int64_t SeekTarget(std::int64_t offset, int origin, std::size_t position, std::size_t size) {
    std::int64_t base = 0;
    if (origin == SEEK_FROM_CURRENT) base = static_cast<std::int64_t>(position);
    else if (origin == SEEK_FROM_END) base = static_cast<std::int64_t>(size);
    else if (origin != SEEK_FROM_BEGIN) return -1;
    const std::int64_t target = base + offset;
    if (target < 0 || target > static_cast<std::int64_t>(size)) return -1;
    return target;
}

namespace {
std::size_t ReadFrom(const std::string& bytes, std::size_t& position, void* buffer, std::size_t n) {
    if (position >= bytes.size()) return 0;
    // The check above keeps the subtraction from wrapping. Asking for 8 bytes at position 6 of 10
    // copies 4.
    const std::size_t count = std::min(n, bytes.size() - position);
    std::memcpy(buffer, bytes.data() + position, count);
    position += count;
    return count;
}
}  // namespace

bool eMemoryStream::Seek(std::int64_t offset, int origin) {
    const std::int64_t target = SeekTarget(offset, origin, m_position, m_bytes.size());
    if (target < 0) return false;
    m_position = static_cast<std::size_t>(target);
    return true;
}

std::size_t eMemoryStream::Read(void* buffer, std::size_t n) { return ReadFrom(m_bytes, m_position, buffer, n); }

std::size_t eMemoryStream::Write(const void* data, std::size_t n) {
    // Only the part past the end grows the string, so a write in the middle overwrites what is
    // there.
    if (m_position + n > m_bytes.size()) m_bytes.resize(m_position + n);
    std::memcpy(m_bytes.data() + m_position, data, n);
    m_position += n;
    return n;
}

std::string eMemoryStream::Take() {
    std::string out = std::move(m_bytes);
    // A moved-from string has unspecified content, so the stream is cleared before further use.
    Clear();
    return out;
}

bool eBufferStream::Seek(std::int64_t offset, int origin) {
    const std::int64_t target = SeekTarget(offset, origin, m_position, m_bytes.size());
    if (target < 0) return false;
    m_position = static_cast<std::size_t>(target);
    return true;
}

std::size_t eBufferStream::Read(void* buffer, std::size_t n) { return ReadFrom(m_bytes, m_position, buffer, n); }

}  // namespace xIo
