#pragma once
// Finding and replacing text.
#include <string>

namespace StdLib {

// Replaces every occurrence of `what`, left to right, going on after each inserted text (so the
// inserted text is never searched again). Nothing happens when the text or `what` is empty.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with);

// Index of the first occurrence of the pattern, or -1; also -1 when the text or the pattern is
// null or empty. Case-insensitive search folds only A-Z / a-z.
int FindSubstring(const char* text, int length, const char* pattern, bool caseSensitive);
int FindSubstring(const std::string& text, const char* pattern, bool caseSensitive);
int FindSubstring(const char* text, const char* pattern, bool caseSensitive);

}  // namespace StdLib
