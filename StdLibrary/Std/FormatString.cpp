/*
 * Formats printf-style text in reusable buffers and hands back independent string copies. The
 * narrow functions all meet in FormatLocked, which formats and copies under one mutex, then checks
 * the length after releasing it. The wide function takes its own buffer directly, without the
 * mutex.
 */
#include "StdLibrary/Std/FormatString.h"

#include <mutex>

namespace StdLib {
namespace {

// The system's only lock. Constant-initialised, so it exists before any static constructor runs.
std::mutex g_formatLock;

template <class CharT>
GrowCharBuffer<CharT> MakeSharedBuffer() {
    // From empty, reaching 2048 takes four steps of 512; later growth keeps to that step.
    GrowCharBuffer<CharT> buffer(512);
    buffer.GrowTo(2048);
    buffer.Data()[buffer.Size() - 1] = CharT(0);
    return buffer;
}

std::string FormatLocked(const char* format, va_list args, bool untilZero) {
    std::string text;
    int length = 0;
    {
        std::lock_guard<std::mutex> lock(g_formatLock);
        GrowCharBuffer<char>& buffer = SharedFormatBuffer();
        length = buffer.VPrintfUnchecked(format, args);
        // The copy must be made under the lock, before another thread can overwrite the buffer.
        // The two forms differ on embedded zeros: "a%cb" with a zero character gives "a" when
        // `untilZero` is set and three characters otherwise.
        if (untilZero) text = buffer.Size() == 0 ? std::string() : std::string(buffer.Data());
        else text.assign(buffer.Data(), static_cast<size_t>(length));
    }
    // Checked outside the lock: a failed check logs, and logging may format in turn.
    GrowCharBuffer<char>::CheckLength(length);
    return text;
}

}  // namespace

GrowCharBuffer<char>& SharedFormatBuffer() {
    static GrowCharBuffer<char> buffer = MakeSharedBuffer<char>();
    return buffer;
}

GrowCharBuffer<wchar_t>& SharedWideFormatBuffer() {
    static GrowCharBuffer<wchar_t> buffer = MakeSharedBuffer<wchar_t>();
    return buffer;
}

std::string FormatString(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string result = FormatLocked(format, args, false);
    va_end(args);
    return result;
}

std::string FormatStringV(const char* format, va_list args) { return FormatLocked(format, args, true); }

std::string FormatStringV(const std::string& format, va_list args) {
    return FormatLocked(format.c_str(), args, true);
}

std::wstring FormatWideString(const wchar_t* format, ...) {
    GrowCharBuffer<wchar_t>& buffer = SharedWideFormatBuffer();
    va_list args;
    va_start(args, format);
    const int length = buffer.VPrintf(format, args);
    va_end(args);
    return std::wstring(buffer.Data(), static_cast<size_t>(length));
}

}  // namespace StdLib
