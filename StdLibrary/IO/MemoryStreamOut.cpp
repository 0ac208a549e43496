/*
 * Writes into a vector, its own or the caller's, through one pointer that the opening sets. Write
 * and Resize have Reserve raise the capacity in steps before they change the size, and Close
 * returns to the own buffer.
 */
#include "StdLibrary/IO/MemoryStreamOut.h"

#include <climits>
#include <cstring>

#include "StdLibrary/IO/MemoryPosition.h"
#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/EmptyString.h"

namespace StdLib {

MemoryStreamOut::MemoryStreamOut(int initialCapacity, int step, int maximum) {
    Close();
    if (step != 0) Start(m_own, initialCapacity, step, maximum);
}

bool MemoryStreamOut::Open(int initialCapacity, int step, int maximum) {
    Close();
    if (step == 0) return false;
    Start(m_own, initialCapacity, step, maximum);
    return IsOpened();
}

// Bytes already in the target stay and count in GetSize, while writing starts at position 0 and so
// overwrites them. The target must outlive its use here, until Close or another opening.
bool MemoryStreamOut::Open(std::vector<std::uint8_t>& target, int initialCapacity, int step, int maximum) {
    Close();
    if (step == 0) return false;
    Start(target, initialCapacity, step, maximum);
    return IsOpened();
}

void MemoryStreamOut::Start(std::vector<std::uint8_t>& buffer, int initialCapacity, int step, int maximum) {
    m_step = step;
    m_maximum = maximum;
    m_buffer = &buffer;
    Reserve(initialCapacity);
}

const std::string& MemoryStreamOut::GetName() const { return EmptyString(); }

void MemoryStreamOut::Close() {
    m_own.clear();
    // Repointing lets go of a caller's vector without touching its bytes.
    m_buffer = &m_own;
    m_position = 0;
    m_step = DefaultStep;
    m_maximum = -1;
}

void MemoryStreamOut::Seek(int offset, int origin) {
    m_position = MemorySeekTarget(m_position, GetSize(), offset, origin);
}

void MemoryStreamOut::Reserve(int newSize) {
    std::vector<std::uint8_t>& buffer = *m_buffer;
    // Below, with a step of 4096, a wanted 5000 becomes 8192.
    if (static_cast<long long>(buffer.capacity()) >= newSize) return;
    // The next multiple of the step strictly above the wanted size: a size of exactly one step
    // reserves two.
    const long long next = (static_cast<long long>(newSize) / m_step + 1) * m_step;
    newSize = next > INT_MAX ? INT_MAX : static_cast<int>(next);
    Assert(newSize >= (int)buffer.size());
    // May fall below what a write needs: with a maximum of 1000, a write ending at 1500 reserves
    // 1000 and the vector's resize grows the rest.
    if (m_maximum >= 0 && newSize > m_maximum) newSize = m_maximum;
    if (newSize > 0) buffer.reserve(static_cast<size_t>(newSize));
}

void MemoryStreamOut::Resize(int n) {
    if (GetSize() >= n) return;
    Reserve(n);
    m_buffer->resize(static_cast<size_t>(n));
}

int MemoryStreamOut::Write(const void* data, int count) {
    if (count <= 0) return 0;
    const long long end = static_cast<long long>(m_position) + count;
    // Positions are 32-bit: a write that would end past them is refused whole.
    if (end > INT_MAX) return 0;
    // Writing inside the existing bytes keeps the size: 4 bytes at position 2 of 10 replace bytes
    // 2 to 5.
    if (end > GetSize()) {
        Reserve(static_cast<int>(end));
        m_buffer->resize(static_cast<size_t>(end));
    }
    std::memcpy(m_buffer->data() + m_position, data, static_cast<size_t>(count));
    m_position = static_cast<int>(end);
    return count;
}

}  // namespace StdLib
