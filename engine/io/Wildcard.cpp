/*
 * Tests text against console masks in a single loop, remembering only the latest star to return
 * to.
 */
#include "engine/io/Wildcard.h"

namespace xIo {

bool HasWildcard(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }

bool WildcardMatch(std::string_view mask, std::string_view text) {
    // Greedy matching with one back-track point: linear in practice, never recursive.
    std::size_t m = 0, t = 0, star = std::string_view::npos, mark = 0;
    while (t < text.size()) {
        if (m < mask.size() && (mask[m] == '?' || mask[m] == text[t])) {
            ++m;
            ++t;
        } else if (m < mask.size() && mask[m] == '*') {
            star = m++;
            mark = t;
        } else if (star != std::string_view::npos) {
            // On a mismatch the last star takes one more character and matching resumes behind it:
            // "*ab" on "aab" fails at the second "a", then succeeds from there.
            m = star + 1;
            t = ++mark;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*') ++m;
    return m == mask.size();
}

}  // namespace xIo
