#pragma once
// Resource names (texture units, sets, texture resources, plain resources, fonts) are
// upper-cased when entered and when looked up.
#include <string>

#include "StdLibrary/Std/StringCase.h"

namespace GUI {

inline std::string ResourceKey(std::string name) {
    StdLib::ToUpper(name);
    return name;
}

}  // namespace GUI
