#pragma once
// The comparisons the mission-script value checks share. Operator texts are stored with a doubled
// "<" ("<<" less, "<<=" less or equal), as the editor's list offers them (GetBoolOperations);
// any other text, a single "<" included, compares false. The checks compare signed ints, unsigned
// counts or floats, as each states.
#include <string_view>

namespace Utility {

template <class T>
bool CompareByOperation(std::string_view operation, T actual, T expected) {
    if (operation == "==") return actual == expected;
    if (operation == "!=") return actual != expected;
    if (operation == ">") return actual > expected;
    if (operation == "<<") return actual < expected;
    if (operation == ">=") return actual >= expected;
    if (operation == "<<=") return actual <= expected;
    return false;
}

}  // namespace Utility
