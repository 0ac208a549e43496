/*
 * Erases one tag at a time and searches again from the start, so "a<b>c" becomes "ac" while "a<b"
 * stays.
 */
#include "Game/Utility/StripAngleTags.h"

namespace Utility {

string StripAngleTags(string text) {
    for (;;) {
        const size_t open = text.find('<');
        if (open == string::npos) return text;
        const size_t close = text.find('>', open);
        if (close == string::npos) return text;
        text.erase(open, close - open + 1);
    }
}

}  // namespace Utility
