/*
 * Answers look-ups in a name table by copying its pairs, up to the closing null text, into a
 * vector and searching that from the front. With duplicates the first pair wins, and a null table
 * acts as an empty one.
 */
#include "engine/core/EnumWithNames.h"

namespace xEnumWithNames {

std::vector<ePair> Pairs(const ePair* table) {
    std::vector<ePair> pairs;
    for (const ePair* pair = table; pair && pair->text; ++pair) pairs.push_back(*pair);
    return pairs;
}

const char* NameOf(const ePair* table, int value) {
    // The pointer returned is the table's own text, not part of the temporary copy, so it outlives
    // this call.
    for (const ePair& pair : Pairs(table))
        if (pair.value == value) return pair.text;
    return "";
}

int ValueOf(const ePair* table, std::string_view text) {
    for (const ePair& pair : Pairs(table))
        if (text == pair.text) return pair.value;
    return -1;
}

int ValueAt(const ePair* table, int position) {
    const std::vector<ePair> pairs = Pairs(table);
    // Negative positions are refused before the cast to size_t, which would turn -1 into a huge
    // index.
    return position >= 0 && position < static_cast<int>(pairs.size()) ? pairs[static_cast<std::size_t>(position)].value : -1;
}

int PositionOf(const ePair* table, int value) {
    const std::vector<ePair> pairs = Pairs(table);
    for (std::size_t i = 0; i < pairs.size(); ++i)
        if (pairs[i].value == value) return static_cast<int>(i);
    return -1;
}

std::vector<string> Names(const ePair* table) {
    std::vector<string> names;
    for (const ePair& pair : Pairs(table)) names.emplace_back(pair.text);
    return names;
}

}  // namespace xEnumWithNames
