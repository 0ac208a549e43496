#pragma once
// printf-style formatting into a string. Narrow formatting goes through one shared buffer under
// the system's one lock, so it may be called from any thread; wide formatting belongs to the
// main thread.
#include <concepts>
#include <cstdarg>
#include <string>

#include "StdLibrary/Std/GrowCharBuffer.h"

namespace StdLib {

// The formatted text; the empty string for a null or empty format.
std::string FormatString(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string FormatStringV(const char* format, va_list args);
std::string FormatStringV(const std::string& format, va_list args);

// The same with the format in a string object.
template <class Format, class... Args>
    requires std::same_as<Format, std::string>
std::string FormatString(const Format& format, Args... args) {
    return FormatString(format.c_str(), args...);
}

// The formatted wide text, built in the shared wide buffer without the lock.
std::wstring FormatWideString(const wchar_t* format, ...);

// The shared buffers, created on first use with 2048 characters and never shrunk. The narrow
// one is guarded by the format lock; read it only where no other thread formats.
GrowCharBuffer<char>& SharedFormatBuffer();
GrowCharBuffer<wchar_t>& SharedWideFormatBuffer();

}  // namespace StdLib
