#pragma once
// A position in the bytes of a campaign graph image, with the little-endian words the image is
// made of. Every access stays inside the bytes: passing the end is a programming error of the
// layout, reported as a failed check, and reads past it give zeros.
#include <cstddef>
#include <cstdint>
#include <span>

#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/ByteOrder.h"

namespace Campaigns::GraphImage {

template <class Byte>
class Cursor {
public:
    explicit Cursor(std::span<Byte> bytes) : m_bytes(bytes) {}

    std::size_t Position() const { return m_pos; }
    void Skip(std::size_t count) { m_pos += Room(count); }

    std::uint32_t Get32() {
        if (Room(4) < 4) {
            m_pos = m_bytes.size();
            return 0;
        }
        const std::uint32_t value = StdLib::LoadLittleEndian32(&m_bytes[m_pos]);
        m_pos += 4;
        return value;
    }
    std::uint8_t GetByte() {
        if (Room(1) < 1)
            return 0;
        return m_bytes[m_pos++];
    }
    const Byte* Here() const { return m_bytes.data() + m_pos; }

    void Put32(std::uint32_t value) {
        if (Room(4) == 4) StdLib::StoreLittleEndian32(&m_bytes[m_pos], value);
        Skip(4);
    }
    void PutByte(std::uint8_t value) {
        if (Room(1) == 1) m_bytes[m_pos] = value;
        Skip(1);
    }
    // Reverses the four bytes of the word here.
    void Swap32() {
        if (Room(4) == 4) {
            const std::uint32_t word = StdLib::LoadLittleEndian32(&m_bytes[m_pos]);
            StdLib::StoreLittleEndian32(&m_bytes[m_pos], StdLib::SwapByteOrder32(word));
        }
        Skip(4);
    }

protected:
    // How many of `count` bytes are left from the position.
    std::size_t Room(std::size_t count) const {
        const std::size_t left = m_bytes.size() - m_pos;
        Assert(count <= left);
        return count <= left ? count : left;
    }

    std::span<Byte> m_bytes;
    std::size_t m_pos = 0;
};

}  // namespace Campaigns::GraphImage
