/*
 * Replaces text in place and finds substrings by index. The shorter FindSubstring overloads work
 * out the length and call the counted one, which uses the view's own search when case matters and
 * otherwise compares folded characters at each start.
 */
#include "StdLibrary/Std/StringSearch.h"

#include <cctype>
#include <cstring>
#include <string_view>

namespace StdLib {

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    if (text.empty() || what.empty()) return;
    size_t position = 0;
    while ((position = text.find(what, position)) != std::string::npos) {
        text.replace(position, what.size(), with);
        // Without this step, replacing "a" with "aa" would find its own output and never end.
        position += with.size();
    }
}

int FindSubstring(const char* text, int length, const char* pattern, bool caseSensitive) {
    if (text == nullptr || length <= 0 || pattern == nullptr || pattern[0] == '\0') return -1;
    const std::string_view haystack(text, static_cast<size_t>(length));
    const std::string_view needle(pattern);
    if (caseSensitive) {
        const size_t found = haystack.find(needle);
        return found == std::string_view::npos ? -1 : static_cast<int>(found);
    }
    if (needle.size() > haystack.size()) return -1;
    // The bound keeps start + i inside the text: 5 characters and a pattern of 3 give the starts
    // 0, 1 and 2.
    for (size_t start = 0; start + needle.size() <= haystack.size(); ++start) {
        size_t i = 0;
        while (i < needle.size() && std::tolower(static_cast<unsigned char>(haystack[start + i])) ==
                                        std::tolower(static_cast<unsigned char>(needle[i])))
            ++i;
        if (i == needle.size()) return static_cast<int>(start);
    }
    return -1;
}

int FindSubstring(const std::string& text, const char* pattern, bool caseSensitive) {
    return FindSubstring(text.data(), static_cast<int>(text.size()), pattern, caseSensitive);
}

int FindSubstring(const char* text, const char* pattern, bool caseSensitive) {
    // Checked here because strlen must not be given null.
    if (text == nullptr) return -1;
    return FindSubstring(text, static_cast<int>(std::strlen(text)), pattern, caseSensitive);
}

}  // namespace StdLib
