/*
 * Returns a reference to a function-local string, created on the first call.
 */
#include "StdLibrary/Std/EmptyString.h"

namespace StdLib {

const std::string& EmptyString() {
    static const std::string empty;
    return empty;
}

}  // namespace StdLib
