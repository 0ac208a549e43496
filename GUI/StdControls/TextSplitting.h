#pragma once
// Inline colour tags in plain labels and the string functions around them. A tag is a "<" and the
// next ">" after it, the colour's name or value between them; a "<" with no ">" after it is no tag
// and stays in the text. Splitting never cuts a tag.
#include <string>
#include <vector>

namespace GUI {

// The modes of TrimAll and the splits.
enum TrimMode { TRIM_NONE = 0, TRIM_BOTH = 1, TRIM_RIGHT = 2 };

// The tag that stands for a "<" of the text itself: a tag holding a lone "<". Every other tag
// searches the next ">", so a text with each of its "<" written so shows no markup at all.
inline constexpr const char* kLessThanTag = "<<>";

// Removes every complete tag, from the start (a "<<>" leaves its "<"); stops at a "<" with no ">"
// after it.
void StripTags(std::string& text);
std::string StrippedOfTags(const std::string& text);

// A split position that falls inside a tag becomes the position after the tag's ">" (the
// no-position value when that is the end of the text); other positions, and the no-position
// value, stay.
std::string::size_type MoveSplitOutOfTag(const std::string& text, std::string::size_type position);

// TRIM_BOTH removes spaces at both ends of every string, TRIM_RIGHT at the end; other modes
// nothing.
void TrimAll(std::vector<std::string>& list, int mode);

// The pieces between separator characters (any character of `separators`) of the text without
// its tags, empty pieces included, then trimmed by mode.
void SplitText(const std::string& text, const std::string& separators, std::vector<std::string>& list, int mode);

// The pieces of the text with their tags (`raw`) and without (`stripped`); a separator inside a
// tag does not split. With TRIM_RIGHT leading spaces are skipped first (spaces alone give no
// pieces). Both lists are trimmed by mode.
void SplitTaggedText(const std::string& text, const std::string& separators, std::vector<std::string>& raw,
                     std::vector<std::string>& stripped, int mode);

}  // namespace GUI
