/*
 * Removes inline tags from text and splits text at separators without cutting a tag. SplitText
 * strips first and then splits, so separators inside tags are gone before the search.
 * SplitTaggedText has to keep the tags, so it moves each split position out of them and strips
 * every piece afterwards.
 */
#include "GUI/StdControls/TextSplitting.h"

namespace GUI {

void StripTags(std::string& text) {
    const std::string::size_type first = text.find('<');
    if (first == std::string::npos || text.find('>', first) == std::string::npos) return;
    std::string kept;
    kept.reserve(text.size());
    std::string::size_type from = 0;
    for (;;) {
        const std::string::size_type open = text.find('<', from);
        const std::string::size_type close = open == std::string::npos ? open : text.find('>', open);
        if (close == std::string::npos) {
            kept.append(text, from, std::string::npos);
            break;
        }
        kept.append(text, from, open - from);
        // A tag exactly three characters long with "<" in the middle stands for that character:
        // "a<red>b<<>c" becomes "ab<c".
        if (close == open + 2 && text[open + 1] == '<') kept += '<';
        from = close + 1;
    }
    text.swap(kept);
}

std::string StrippedOfTags(const std::string& text) {
    std::string copy = text;
    StripTags(copy);
    return copy;
}

std::string::size_type MoveSplitOutOfTag(const std::string& text, std::string::size_type position) {
    if (position == std::string::npos) return position;
    // In "a<b c>d" position 3, the space, has its "<" at 1 and no ">" between, so the result is 6,
    // the "d". Without the "d" the tag ends the text and the result is npos.
    const std::string::size_type open = text.rfind('<', position);
    if (open == std::string::npos) return position;
    const std::string::size_type lastClose = text.rfind('>', position);
    if (lastClose != std::string::npos && lastClose > open) return position;
    // A "<" that no ">" follows opens no tag.
    const std::string::size_type close = text.find('>', position);
    if (close == std::string::npos) return position;
    return close + 1 >= text.size() ? std::string::npos : close + 1;
}

void TrimAll(std::vector<std::string>& list, int mode) {
    if (mode != TRIM_BOTH && mode != TRIM_RIGHT) return;
    for (std::string& text : list) {
        const std::string::size_type last = text.find_last_not_of(' ');
        text.erase(last == std::string::npos ? 0 : last + 1);
        // A string of spaces alone is already empty here, so the npos from the search erases
        // nothing.
        if (mode == TRIM_BOTH) text.erase(0, text.find_first_not_of(' '));
    }
}

void SplitText(const std::string& text, const std::string& separators, std::vector<std::string>& list, int mode) {
    const std::string plain = StrippedOfTags(text);
    list.clear();
    list.reserve(10);
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type end = plain.find_first_of(separators, start);
        // Empty text still gives one empty piece, and "a,,b" split at "," gives "a", "" and "b".
        list.emplace_back(plain, start, end == std::string::npos ? std::string::npos : end - start);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    TrimAll(list, mode);
}

void SplitTaggedText(const std::string& text, const std::string& separators, std::vector<std::string>& raw,
                     std::vector<std::string>& stripped, int mode) {
    raw.clear();
    stripped.clear();
    std::string::size_type start = 0;
    if (mode == TRIM_RIGHT) {
        start = text.find_first_not_of(' ');
        if (start == std::string::npos) return;
    }
    for (;;) {
        // A separator inside a tag splits nothing: the search goes on after the tag.
        std::string::size_type end = text.find_first_of(separators, start);
        // Repeats because the next separator found may lie in another tag; it ends when the
        // position is outside any tag or npos.
        for (std::string::size_type after = MoveSplitOutOfTag(text, end); after != end;
             after = MoveSplitOutOfTag(text, end))
            end = after == std::string::npos ? after : text.find_first_of(separators, after);
        raw.emplace_back(text, start, end == std::string::npos ? std::string::npos : end - start);
        stripped.push_back(StrippedOfTags(raw.back()));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // Trimming never removes an entry, so equal indices in both lists keep naming the same piece.
    // The raw piece "a <red>" keeps its inner space, while its stripped form is trimmed to "a".
    TrimAll(stripped, mode);
    TrimAll(raw, mode);
}

}  // namespace GUI
