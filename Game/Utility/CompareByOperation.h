#pragma once
// The comparisons the mission-script value checks share. Operator texts are stored with a doubled
// "<" ("<<" less, "<<=" less or equal), as the editor's list offers them (GetBoolOperations);
// any other text, a single "<" included, compares false.
#include <string_view>

namespace Utility {

bool CompareByOperation(std::string_view operation, int actual, int expected);

}  // namespace Utility
