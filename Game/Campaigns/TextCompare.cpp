/*
 * Compares two texts byte by byte after folding A-Z to a-z, so texts of different byte length are
 * never equal.
 */
#include "Game/Campaigns/TextCompare.h"

namespace Campaigns {
namespace {

char Fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Fold(a[i]) != Fold(b[i]))
            return false;
    return true;
}

}  // namespace Campaigns
