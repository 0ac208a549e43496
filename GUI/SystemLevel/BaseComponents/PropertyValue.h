#pragma once
// The value of one component property, message parameter or action parameter: empty, or an int,
// a bool, a float or a string. All four members always exist; the type code says which one counts.
#include <exception>
#include <ostream>
#include <string>

namespace GUI {

enum PropertyValueType { VT_EMPTY = 0, VT_INT = 1, VT_BOOL = 2, VT_FLOAT = 3, VT_STRING = 4 };

// Thrown by a typed read of a value that holds another type.
class bad_get : public std::exception {
public:
    const char* what() const noexcept override { return "bad_get: failed value get using get"; }
};

class PropertyValue {
public:
    PropertyValue() = default;
    PropertyValue(int value) : m_int(value), m_type(VT_INT) {}
    PropertyValue(bool value) : m_bool(value), m_type(VT_BOOL) {}
    PropertyValue(float value) : m_float(value), m_type(VT_FLOAT) {}
    PropertyValue(const std::string& value) : m_string(value), m_type(VT_STRING) {}
    PropertyValue(const char* value) : m_string(value ? value : ""), m_type(VT_STRING) {}

    int GetType() const { return m_type; }
    bool IsEmpty() const { return m_type == VT_EMPTY; }

    // Typed reads; each throws bad_get unless the value holds that type.
    // Inline: the interface reads component properties many thousand times a frame.
    int GetInt() const {
        CheckType(VT_INT);
        return m_int;
    }
    bool GetBool() const {
        CheckType(VT_BOOL);
        return m_bool;
    }
    float GetFloat() const;
    const std::string& GetString() const {
        CheckType(VT_STRING);
        return m_string;
    }
    // The stored string itself, for changes in place (localisation).
    std::string& GetString();

    // True for the same object, for two empty values, and for equal members of the same type.
    static bool Equals(const PropertyValue& a, const PropertyValue& b);
    // Conversion assignment: the target keeps its type (unless it is empty) and takes the
    // source's value converted to it.
    static void Assign(PropertyValue& target, const PropertyValue& source);

private:
    void CheckType(int expected) const {
        if (m_type != expected) ThrowBadGet();
    }
    [[noreturn]] static void ThrowBadGet();

    int m_int = 0;
    bool m_bool = false;
    float m_float = 0.0f;
    std::string m_string;
    int m_type = VT_EMPTY;
};

// "EmptyType", "int", "bool", "float", "string".
const char* ValueTypeName(const PropertyValue& value);
const char* ValueTypeName(int type);

// One shared empty value, returned by look-ups that find nothing. Never changed.
const PropertyValue& EmptyPropertyValue();

// " int 7", " bool 1", " float 2.5", " string text", or "Unknown Type" for an empty value.
std::ostream& WritePropertyValue(std::ostream& out, const PropertyValue& value);

}  // namespace GUI
