#include "StdLibrary/Std/GrowCharBuffer.h"

#include <cstdio>
#include <cwchar>

#include "StdLibrary/Std/Assert.h"

namespace StdLib {
namespace {

// Wide text has no length query: a wide text that does not fit gives a negative result, so the
// buffer grows step by step. The bound stops the growth for a text that can never be formatted
// (an invalid wide character), which would also answer negatively at any size.
constexpr size_t kWideGrowthLimit = size_t(1) << 24;

int Format(char* buffer, size_t size, const char* format, va_list args) {
    return std::vsnprintf(buffer, size, format, args);
}
int Format(wchar_t* buffer, size_t size, const wchar_t* format, va_list args) {
    return std::vswprintf(buffer, size, format, args);
}

}  // namespace

template <class CharT>
int GrowCharBuffer<CharT>::VPrintf(const CharT* format, va_list args) {
    const int printedChars = VPrintfUnchecked(format, args);
    CheckLength(printedChars);
    return printedChars;
}

template <class CharT>
void GrowCharBuffer<CharT>::CheckLength(int printedChars) {
    Assert(printedChars < 0xFFFF);
}

template <class CharT>
int GrowCharBuffer<CharT>::VPrintfUnchecked(const CharT* format, va_list args) {
    if (format == nullptr || format[0] == CharT(0)) {
        GrowTo(1);
        m_chars[0] = CharT(0);
        return 0;
    }
    for (;;) {
        GrowTo(1);
        va_list attempt;
        va_copy(attempt, args);
        const int printedChars = Format(m_chars.data(), m_chars.size(), format, attempt);
        va_end(attempt);

        if (printedChars >= 0 && static_cast<size_t>(printedChars) + 1 < m_chars.size()) return printedChars;
        if (printedChars >= 0) {
            // The narrow form reports the length the text needs: one growth suffices.
            GrowTo(static_cast<size_t>(printedChars) + 2);
        } else if (sizeof(CharT) == 1 || m_chars.size() >= kWideGrowthLimit) {
            // A narrow negative result is an encoding error, never a lack of room.
            m_chars[0] = CharT(0);
            return 0;
        } else {
            GrowTo(m_chars.size() * 2);
        }
        m_chars.back() = CharT(0);
    }
}

template class GrowCharBuffer<char>;
template class GrowCharBuffer<wchar_t>;

}  // namespace StdLib
