/*
 * Matches the whole operator text, so "<<=" is not mistaken for "<<"; with "<<", 3 against 5 is
 * true and 5 against 5 is false.
 */
#include "Game/Utility/CompareByOperation.h"

namespace Utility {

bool CompareByOperation(std::string_view operation, int actual, int expected) {
    if (operation == "==") return actual == expected;
    if (operation == "!=") return actual != expected;
    if (operation == ">") return actual > expected;
    if (operation == "<<") return actual < expected;
    if (operation == ">=") return actual >= expected;
    if (operation == "<<=") return actual <= expected;
    return false;
}

}  // namespace Utility
