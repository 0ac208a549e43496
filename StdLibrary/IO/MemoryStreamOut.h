#pragma once
// Writes into a byte buffer that grows in steps: its own, or a vector of the caller's that the
// stream neither owns nor empties. Always open.
#include <cstdint>
#include <vector>

#include "StdLibrary/IO/IStreamOut.h"

namespace StdLib {

class MemoryStreamOut : public IStreamOut {
public:
    static constexpr int DefaultStep = 4096;

    MemoryStreamOut() = default;
    // A step of 0 leaves the stream as Close leaves it. A maximum of -1 means none; it bounds
    // only what is reserved ahead, never what is written.
    MemoryStreamOut(int initialCapacity, int step, int maximum);
    ~MemoryStreamOut() override = default;

    // False for a step of 0.
    bool Open(int initialCapacity, int step, int maximum);
    bool Open(std::vector<std::uint8_t>& target, int initialCapacity, int step, int maximum);

    const std::string& GetName() const override;
    // Back to an empty own buffer, step 4096 and no maximum.
    void Close() override;
    bool IsOpened() const override { return true; }
    int GetSize() const override { return static_cast<int>(m_buffer->size()); }
    int GetPos() const override { return m_position; }
    // SeekEnd counts the offset backwards from the end; the position stays within 0..size.
    void Seek(int offset, int origin) override;
    int Write(const void* data, int count) override;

    // Raises the capacity to the next multiple of the step strictly above newSize (capped to the
    // maximum) when it is below newSize.
    void Reserve(int newSize);
    // Grows the buffer with zeros to at least n bytes.
    void Resize(int n);

    // The bytes written so far (the buffer in use).
    const std::vector<std::uint8_t>& GetBuffer() const { return *m_buffer; }

private:
    void Start(std::vector<std::uint8_t>& buffer, int initialCapacity, int step, int maximum);

    std::vector<std::uint8_t> m_own;
    std::vector<std::uint8_t>* m_buffer = &m_own;
    int m_position = 0;
    int m_step = DefaultStep;
    int m_maximum = -1;
};

}  // namespace StdLib
