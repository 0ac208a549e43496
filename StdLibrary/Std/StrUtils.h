#pragma once
// Conversions between 8-bit text in a code page and wide text. The system's own 8-bit text is
// UTF-8, which callers name as the thread's ANSI code page (xPlatform::CP_THREAD_ACP).
#include <string>
#include <string_view>

#include "engine/platform/CodePage.h"

namespace StrUtils {

// The wide text, up to its first zero character; empty for an empty or unconvertible text.
std::wstring ANSIToWide(std::string_view text, int codePage = xPlatform::CP_THREAD_ACP);
// The 8-bit text, up to its first zero character; empty for an empty or unconvertible text.
std::string WideToANSI(std::wstring_view text, int codePage = xPlatform::CP_THREAD_ACP);

}  // namespace StrUtils
