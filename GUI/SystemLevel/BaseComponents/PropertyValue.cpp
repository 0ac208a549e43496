/*
 * Implements the typed reads, comparison, conversion and text output of a property value. Assign
 * is the centre: a typed target keeps its type and the source is converted to it, so an int target
 * given the string "12" becomes the int 12. Conversions to int that could leave its range go
 * through the two helpers at the top, which clamp.
 */
#include "GUI/SystemLevel/BaseComponents/PropertyValue.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/NumberText.h"
#include "StdLibrary/Std/StringParse.h"

namespace GUI {
namespace {

// Truncation toward zero that stays defined for values outside the int range and for NaN.
int TruncateToInt(float value) {
    // NaN fails both range checks below and would reach the cast, whose result is then undefined.
    if (std::isnan(value)) return 0;
    // The bound is 2^31, one above the largest int, which a float cannot hold exactly. The next
    // smaller float, 2147483520, still fits the cast.
    if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// The leading decimal number as atoi reads it (0 when none), kept inside the int range instead
// of overflowing.
int LeadingInt(const std::string& text) {
    // Parsing stops at the first character that is no digit: "12px" gives 12 and "abc" gives 0.
    // "3000000000" fits a long long and is then clamped to 2147483647; still longer numbers come
    // back as the long long limits and are clamped too.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace

void PropertyValue::ThrowBadGet() { throw bad_get(); }

float PropertyValue::GetFloat() const {
    CheckType(VT_FLOAT);
    return m_float;
}

std::string& PropertyValue::GetString() {
    CheckType(VT_STRING);
    return m_string;
}

bool PropertyValue::Equals(const PropertyValue& a, const PropertyValue& b) {
    if (&a == &b) return true;
    // No conversion takes place here: int 1 and float 1.0 are different values.
    if (a.m_type != b.m_type) return false;
    switch (a.m_type) {
        case VT_EMPTY: return true;
        case VT_INT: return a.m_int == b.m_int;
        case VT_BOOL: return a.m_bool == b.m_bool;
        case VT_FLOAT: return a.m_float == b.m_float;
        case VT_STRING: return a.m_string == b.m_string;
        default: StdLib::FatalError("Unknown type: %d", a.m_type);
    }
}

void PropertyValue::Assign(PropertyValue& target, const PropertyValue& source) {
    // A whole copy, type included, so an empty target takes on the source's type and later
    // assignments convert to that type.
    if (target.m_type == source.m_type || target.m_type == VT_EMPTY) {
        target = source;
        return;
    }
    // Equal types were dealt with above, so each inner switch lists only the three other types.
    switch (source.m_type) {
        case VT_INT:
            switch (target.m_type) {
                case VT_FLOAT: target.m_float = static_cast<float>(source.m_int); break;
                case VT_BOOL: target.m_bool = source.m_int != 0; break;
                case VT_STRING: target.m_string = StdLib::IntToString(source.m_int); break;
            }
            break;
        case VT_BOOL:
            switch (target.m_type) {
                case VT_INT: target.m_int = source.m_bool ? 1 : 0; break;
                case VT_FLOAT: target.m_float = source.m_bool ? 1.0f : 0.0f; break;
                case VT_STRING: target.m_string = source.m_bool ? "true" : "false"; break;
            }
            break;
        case VT_FLOAT:
            switch (target.m_type) {
                case VT_INT: target.m_int = TruncateToInt(source.m_float); break;
                // The threshold makes a tiny remainder such as 0.0000005 count as zero.
                case VT_BOOL: target.m_bool = source.m_float > 0.000001f; break;
                case VT_STRING: target.m_string = StdLib::FloatToString(source.m_float); break;
            }
            break;
        case VT_STRING:
            switch (target.m_type) {
                case VT_INT: target.m_int = LeadingInt(source.m_string); break;
                // Reads the leading number: "2.5x" gives 2.5, and text without a number gives 0.
                case VT_FLOAT: target.m_float = static_cast<float>(std::strtod(source.m_string.c_str(), nullptr)); break;
                case VT_BOOL: target.m_bool = StdLib::StringToBool(source.m_string.c_str(), -1); break;
            }
            break;
        default:
            // An empty source leaves a typed target as it was.
            break;
    }
}

const char* ValueTypeName(int type) {
    switch (type) {
        case VT_EMPTY: return "EmptyType";
        case VT_INT: return "int";
        case VT_BOOL: return "bool";
        case VT_FLOAT: return "float";
        case VT_STRING: return "string";
        default: StdLib::FatalError("Wrong value type!");
    }
}

const char* ValueTypeName(const PropertyValue& value) { return ValueTypeName(value.GetType()); }

const PropertyValue& EmptyPropertyValue() {
    // Created on first use and alive until the process ends, so references to it may be kept.
    static const PropertyValue empty;
    return empty;
}

std::ostream& WritePropertyValue(std::ostream& out, const PropertyValue& value) {
    switch (value.GetType()) {
        case VT_EMPTY: out << "Unknown Type"; break;
        case VT_INT: out << " int " << value.GetInt(); break;
        case VT_BOOL: out << " bool " << value.GetBool(); break;
        case VT_FLOAT: out << " float " << value.GetFloat(); break;
        case VT_STRING: out << " string " << value.GetString(); break;
        default: StdLib::FatalError("Streaming error!");
    }
    return out;
}

}  // namespace GUI
