#include "StdLibrary/Std/Wildcard.h"

namespace StdLib {

bool WildcardMatch(const char* text, const char* pattern) {
    if (text == nullptr) text = "";
    if (pattern == nullptr) pattern = "";

    // The literal head must match where it stands.
    while (*text != '\0' && *pattern != '*' && *pattern != '?') {
        if (*text != *pattern) return false;
        ++text;
        ++pattern;
    }

    // Backtracking to the last star. Before the first star there is nothing to go back to: a
    // mismatch there means the text does not match (else "?b" would match "xab").
    const char* starPattern = nullptr;
    const char* starText = text;
    while (*text != '\0') {
        if (*pattern == '*') {
            while (*pattern == '*') ++pattern;
            if (*pattern == '\0') return true;
            starPattern = pattern;
            starText = text;
        } else if (*pattern == *text || *pattern == '?') {
            ++pattern;
            ++text;
        } else {
            if (starPattern == nullptr) return false;
            ++starText;
            text = starText;
            pattern = starPattern;
        }
    }
    while (*pattern == '*') ++pattern;
    return *pattern == '\0';
}

}  // namespace StdLib
