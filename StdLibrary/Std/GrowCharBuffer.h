#pragma once
// A character array that only grows, by whole steps, and formats printf-style text into itself.
// The shared format buffers are two of these; each grows to the longest text it has held and
// stays there, so formatting allocates nothing once the longest texts have been seen.
#include <cstdarg>
#include <cstddef>
#include <vector>

namespace StdLib {

template <class CharT>
class GrowCharBuffer {
public:
    explicit GrowCharBuffer(size_t step) : m_step(step == 0 ? 1 : step) {}

    CharT* Data() { return m_chars.data(); }
    const CharT* Data() const { return m_chars.data(); }
    size_t Size() const { return m_chars.size(); }
    size_t Step() const { return m_step; }

    // Grows by one step; the new characters are zero.
    void Grow() { m_chars.resize(m_chars.size() + m_step, CharT(0)); }
    // Grows by whole steps until the buffer holds at least `minimum` characters.
    void GrowTo(size_t minimum) {
        if (m_chars.size() >= minimum) return;
        const size_t steps = (minimum - m_chars.size() + m_step - 1) / m_step;
        m_chars.resize(m_chars.size() + steps * m_step, CharT(0));
    }

    // Formats into the buffer, growing it until the whole text fits with at least one character
    // to spare, and returns the number of characters formatted (the text is zero-terminated).
    // A text of 0xFFFF characters or more fails a check and is still formatted in full. The
    // argument list is only read through copies, so the caller's list stays untouched.
    int VPrintf(const CharT* format, va_list args);
    // VPrintf without the check, for a caller that must check after leaving a lock: a failed
    // check writes the log, which may format text itself.
    int VPrintfUnchecked(const CharT* format, va_list args);
    static void CheckLength(int printedChars);

private:
    std::vector<CharT> m_chars;
    size_t m_step;
};

extern template class GrowCharBuffer<char>;
extern template class GrowCharBuffer<wchar_t>;

}  // namespace StdLib
