#include "txml/ValueParsing.h"

#include <cstring>

#include "StdLibrary/Std/Assert.h"

namespace TXML {

namespace {

const ValueParsingData kTable[TYPE_COUNT] = {
    {TYPE_INT, "int", "i_", 2, 0, {}, false},
    {TYPE_FLOAT, "float", "f_", 2, 0, {}, true},
    {TYPE_STRING, "string", "s_", 2, 0, {}, false},
    {TYPE_BOOL, "bool", "b_", 2, 0, {}, false},
    {TYPE_NODE, "Node", nullptr, 0, 0, {}, false},
    {TYPE_IPOINT2, "IPoint2", "ip2_", 4, 2, {"x", "y"}, false},
    {TYPE_POINT2, "Point2", "p2_", 3, 2, {"x", "y"}, true},
    {TYPE_POINT3, "Point3", "p3_", 3, 3, {"x", "y", "z"}, true},
    {TYPE_COLOR, "Color", "c_", 2, 4, {"r", "g", "b", "a"}, false},
    {TYPE_BYTEARRAY, "ByteArray", "a_", 2, 0, {}, false},
    {TYPE_SIZE, "Size", "sz_", 3, 2, {"w", "h"}, false},
    {TYPE_RECT, "Rect", "r_", 2, 4, {"x", "y", "w", "h"}, false},
};

}  // namespace

const ValueParsingData& GetValueParsingData(int type) {
    if (type >= 0 && type < TYPE_COUNT)
        return kTable[type];
    // Reported directly so that the report keeps the check's established wording.
    StdLib::AssertSite::Failed("t >= 0 && t < __TYPE_COUNT", __FILE__, __LINE__, __PRETTY_FUNCTION__);
    return kTable[TYPE_NODE];
}

int GetValueTypeByName(const char* name, int len) {
    if (name == nullptr || len <= 0)
        return TYPE_NODE;
    for (const ValueParsingData& row : kTable) {
        // The first byte settles most rows without a comparison.
        if (row.prefix == nullptr || row.prefix[0] != name[0] || len < row.prefixLen)
            continue;
        // Prefixes are a few bytes: a plain loop beats a call into the C library.
        int i = 1;
        while (i < row.prefixLen && name[i] == row.prefix[i])
            ++i;
        if (i == row.prefixLen)
            return row.type;
    }
    return TYPE_NODE;
}

int GetValueTypeByName(const char* name) {
    return name == nullptr ? TYPE_NODE : GetValueTypeByName(name, static_cast<int>(std::strlen(name)));
}

}  // namespace TXML
