#pragma once
namespace StdLib {

// True when the whole text matches the pattern: '*' matches any run of characters, '?' any one
// character; case-sensitive. A null text or pattern counts as empty.
bool WildcardMatch(const char* text, const char* pattern);

}  // namespace StdLib
