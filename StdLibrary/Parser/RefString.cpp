/*
 * Copies a referenced run into a string that owns its characters. A zero or negative length gives
 * an empty string before the pointer is even looked at.
 */
#include "StdLibrary/Parser/RefString.h"

#include "StdLibrary/Std/Assert.h"

namespace StdLib {

void RefString::ToString(std::string& out) const {
    out.clear();
    if (len <= 0)
        return;
    Assert(str != NULL);
    if (str == nullptr)
        return;
    out.assign(str, static_cast<size_t>(len));
}

std::string RefString::ToStringSlow() const {
    std::string out;
    if (len <= 0)
        return out;
    Assert(str != NULL);
    if (str == nullptr)
        return out;
    out.assign(str, static_cast<size_t>(len));
    return out;
}

}  // namespace StdLib
