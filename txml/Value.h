#pragma once
// One entry of a node's value list. Several entries may share a name: that is how lists are
// stored. The record owns its data, so copying a node copies strings and byte arrays.
#include <string>
#include <variant>

#include "txml/ValueKinds.h"
#include "txml/ValueType.h"

namespace TXML {

using ValueData = std::variant<std::monostate, int, float, std::string, bool, IPoint2, Point2, Point3,
                               Color, ByteArray, Size, Rect>;

struct Value {
    std::string name;
    int type = TYPE_UNDEFINED;  // a ValueType tag; tells which alternative `data` holds
    ValueData data;
};

}  // namespace TXML
