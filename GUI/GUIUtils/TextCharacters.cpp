/*
 * Walks UTF-8 text one encoded character at a time, each step being the length that
 * xPlatform::Utf8CharacterLength gives for the rest of the text.
 */
#include "GUI/GUIUtils/TextCharacters.h"

#include "engine/platform/CodePage.h"

namespace GUI {

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += xPlatform::Utf8CharacterLength(text.substr(at))) ++count;
    return count;
}

std::size_t CharacterBytes(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    // Stops at whichever ends first, the count or the text: for "aé" a count of 2 gives 1 + 2 = 3
    // bytes, and so does 5.
    for (; count > 0 && at < text.size(); --count) at += xPlatform::Utf8CharacterLength(text.substr(at));
    return at;
}

std::size_t LastCharacterStart(std::string_view text) {
    std::size_t last = 0;
    for (std::size_t at = 0; at < text.size(); at += xPlatform::Utf8CharacterLength(text.substr(at))) last = at;
    return last;
}

std::size_t CharacterLengthAt(std::string_view text, std::size_t position) {
    return position < text.size() ? xPlatform::Utf8CharacterLength(text.substr(position)) : 0;
}

}  // namespace GUI
