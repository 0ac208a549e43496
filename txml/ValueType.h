#pragma once
// The tags of the value-type table. The text and binary forms store them as they are, so the
// numbers never change. A node answers TYPE_NODE, the tag of every name without a value prefix.

namespace TXML {

enum ValueType : int {
    TYPE_UNDEFINED = -1,  // a record that has no kind yet
    TYPE_INT = 0,
    TYPE_FLOAT = 1,
    TYPE_STRING = 2,
    TYPE_BOOL = 3,
    TYPE_NODE = 4,
    TYPE_IPOINT2 = 5,
    TYPE_POINT2 = 6,
    TYPE_POINT3 = 7,
    TYPE_COLOR = 8,
    TYPE_BYTEARRAY = 9,
    TYPE_SIZE = 10,
    TYPE_RECT = 11,
    TYPE_COUNT = 12
};

// The type name that messages show: "int" ... "Rect", "<undefined>" for TYPE_UNDEFINED and
// "<invalid type>" for any other number.
const char* GetValueTypeName(int type);

}  // namespace TXML
