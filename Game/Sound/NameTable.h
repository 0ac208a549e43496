#pragma once
// The index of a name in a fixed table of names (sound events, sound group kinds), compared without
// regard to case: definitions and saves hold the names in lower case.
#include <strings.h>

#include <span>
#include <string_view>

namespace Game::Sound {

// -1 when the table has no such name.
inline int FindNameIgnoringCase(std::span<const char* const> names, std::string_view name) {
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string_view entry(names[i]);
        if (entry.size() == name.size() && strncasecmp(entry.data(), name.data(), name.size()) == 0) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace Game::Sound
