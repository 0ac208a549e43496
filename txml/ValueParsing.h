#pragma once
// The value-type table shared by the text and binary forms and by document paths: per tag the
// type name, the marker the text form puts before a value's name, and the components the text
// form writes as attributes.
#include "txml/ValueType.h"

namespace TXML {

struct ValueParsingData {
    int type;
    const char* typeName;
    const char* prefix;          // null for TYPE_NODE, which has none
    int prefixLen;
    int componentCount;          // 0 for the kinds written as element text
    const char* components[4];   // attribute names, in the order they are written and read
    bool floatComponents;        // the components are floats, else ints
};

// The row of a tag; a tag outside 0 .. TYPE_COUNT-1 is an assertion failure, after which the
// row of TYPE_NODE is answered.
const ValueParsingData& GetValueParsingData(int type);

// The tag of a name by its prefix (rows tried in tag order, the first whose prefix begins the
// name wins); TYPE_NODE for a name that no prefix begins, and for an empty one.
int GetValueTypeByName(const char* name, int len);
int GetValueTypeByName(const char* name);

}  // namespace TXML
