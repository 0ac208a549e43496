/*
 * Scans a control's tag once from left to right and copies the raw text between braces into the
 * hint field named just before the brace.
 */
#include <cctype>

#include "Game/gui/interface/windows/frames/HintPanel.h"

namespace Game::Ui {

namespace {

bool IsHintTagBreak(char c) { return c == ' ' || c == '}' || c == '{' || c == '\t' || c == '\n'; }

// The hint text of a key, or null for keys that are not hint texts.
std::string* HintTagField(const std::string& key, HintContent& content) {
    if (key == "name") return &content.name;
    if (key == "hotkey") return &content.hotkey;
    if (key == "about") return &content.about;
    if (key == "extra") return &content.extra;
    if (key == "state") return &content.state;
    return nullptr;
}

}  // namespace

bool ParseHintTag(const std::string& tag, HintContent& content) {
    if (tag.find('{') == std::string::npos) return false;
    content.Clear();
    bool assigned = false;
    size_t position = 0;
    while (position < tag.size()) {
        const size_t open = tag.find('{', position);
        if (open == std::string::npos) break;
        // The first "}" ends the value, so a value may hold "{" but not "}".
        const size_t close = tag.find('}', open + 1);
        // An unfinished value ends the scan and does not count.
        if (close == std::string::npos) break;
        size_t keyStart = position;
        // The key starts after the last break character before the brace: in "big name{Sword}" it
        // is "name", and "big" is ignored.
        for (size_t i = position; i < open; ++i)
            if (IsHintTagBreak(tag[i])) keyStart = i + 1;
        std::string key = tag.substr(keyStart, open - keyStart);
        // The cast to unsigned char is needed because tolower is undefined for negative char
        // values.
        for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (std::string* field = HintTagField(key, content)) {
            *field = tag.substr(open + 1, close - open - 1);
            assigned = true;
        }
        position = close + 1;
        while (position < tag.size() && tag[position] == ' ') ++position;
    }
    // A tag such as "name{}" sets a key but leaves the content empty, so the answer is false.
    return assigned && !content.Empty();
}

}  // namespace Game::Ui
