#pragma once
#include <string>

namespace StdLib {

// One empty string for the whole process, for functions that return a reference to a string
// they may not have.
const std::string& EmptyString();

}  // namespace StdLib
