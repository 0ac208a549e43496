/*
 * Builds paths from plain names and writes them out as text.
 */
#include "engine/dda/Path.h"

#include "engine/dda/Text.h"

namespace xDda {

ePath MakePath(std::initializer_list<std::string_view> names) {
    ePath path;
    // Lower-cased here because steps compare by exact name, so "Gold" would not equal a stored
    // "gold".
    for (std::string_view name : names) path.push_back({LowerCase(name), 0});
    return path;
}

string PathText(const ePath& path) {
    string text;
    for (const ePathStep& step : path) {
        if (!text.empty()) text += '/';
        text += step.name;
        if (step.index) text += '#' + std::to_string(step.index);
    }
    return text;
}

}  // namespace xDda
