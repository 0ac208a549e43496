#pragma once
// Reads a copy of a block of bytes held in memory. An empty memory stream counts as closed.
#include <cstdint>
#include <vector>

#include "StdLibrary/IO/IStreamIn.h"

namespace StdLib {

class MemoryStreamIn : public IStreamIn {
public:
    MemoryStreamIn() = default;
    explicit MemoryStreamIn(IStreamIn& source);
    // Copies another memory stream's unread bytes (without this, the deleted copy would be chosen).
    explicit MemoryStreamIn(MemoryStreamIn& source) : MemoryStreamIn(static_cast<IStreamIn&>(source)) {}
    MemoryStreamIn(int size, const void* data);
    ~MemoryStreamIn() override = default;

    // Copies the rest of the source, from its current position, in one read.
    bool Open(IStreamIn& source);
    bool Open(int size, const void* data);

    const std::string& GetName() const override;
    // Empties the buffer (its storage is kept for the next opening).
    void Close() override;
    bool IsOpened() const override { return !m_buffer.empty(); }
    int GetSize() const override { return static_cast<int>(m_buffer.size()); }
    int GetPos() const override { return m_position; }
    // SeekEnd counts the offset backwards from the end; the position stays within 0..size.
    void Seek(int offset, int origin) override;
    int ReadBuf(void* buffer, int count) override;
    const std::uint8_t* GetDataPtr() const override { return m_buffer.data() + m_position; }

private:
    std::vector<std::uint8_t> m_buffer;
    int m_position = 0;
};

}  // namespace StdLib
