/*
 * Looks up a type tag's display name in a table indexed by the tag.
 */
#include "txml/ValueType.h"

namespace TXML {

const char* GetValueTypeName(int type) {
    // Entries follow the tag numbers, so 5 gives "IPoint2"; a missing last one would compile as
    // null.
    static const char* const names[TYPE_COUNT] = {"int",   "float",   "string",    "bool",
                                                  "Node",  "IPoint2", "Point2",    "Point3",
                                                  "Color", "ByteArray", "Size",    "Rect"};
    // Tested before the range check, which would also catch -1.
    if (type == TYPE_UNDEFINED)
        return "<undefined>";
    if (type < 0 || type >= TYPE_COUNT)
        return "<invalid type>";
    return names[type];
}

}  // namespace TXML
