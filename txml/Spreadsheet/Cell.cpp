/*
 * Reads a spreadsheet cell as text and converts that text to the kind the caller asks for. Each
 * conversion starts from GetString, so a cell without content is handled as an empty text.
 */
#include "txml/Spreadsheet/Cell.h"

#include <cstdio>

#include "StdLibrary/Std/StringParse.h"
#include "StdLibrary/Std/StringTrim.h"
#include "txml/Spreadsheet/SpreadsheetText.h"

namespace XMLNotes {

std::string Cell::GetString() const {
    if (content == nullptr) return std::string();
    std::string text = CollectText(content);
    StdLib::TrimRight(text, " ");
    return text;
}

int Cell::GetInt(int def) const {
    const std::string text = GetString();
    int value = 0;
    return StdLib::ParseInt(text.c_str(), static_cast<int>(text.size()), value) ? value : def;
}

float Cell::GetFloat(float def) const {
    const std::string text = GetString();
    float value = 0.0f;
    return StdLib::ParseFloat(text.c_str(), static_cast<int>(text.size()), value) ? value : def;
}

bool Cell::GetBool() const {
    const std::string text = GetString();
    return StdLib::StringToBool(text.c_str(), -1);
}

// "3-7" gives 3 and 7, and a single "7" gives 7 and 7. Without a leading number it returns false
// and leaves range unchanged.
bool Cell::GetRange(std::pair<int, int>& range) const {
    const std::string text = GetString();
    if (std::sscanf(text.c_str(), "%d-%d", &range.first, &range.second) != 2) {
        int single = 0;
        if (std::sscanf(text.c_str(), "%d", &single) != 1) return false;
        range.first = range.second = single;
    }
    // Keeps first <= second for the caller: "7-3" becomes 3 and 7.
    if (range.second < range.first) std::swap(range.first, range.second);
    return true;
}

}  // namespace XMLNotes
