#pragma once
#include <string>

#include "GUI/SystemLevel/BaseComponents/PropertyValue.h"

namespace GUI {

// A property name with a value: entries of difference lists, class default values, message and
// action parameters.
struct NamedPropertyValue {
    std::string name;
    PropertyValue value;
};

}  // namespace GUI
