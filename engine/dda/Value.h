#pragma once
// A variant value of the data-definition library: a parameter's value on an editor page, a
// script argument, a function result. It holds a copy of the bytes packed into it with their
// type record (an engine string is copied as text).
//
//     float speed = 2.5f;
//     value.Pack(&speed, xDda::Type<float>(), sizeof speed);
//     value.Unpack(&speed, xDda::Type<float>(), sizeof speed);   // false on another type
//
// Unpacking into another type fails through xDda::xCheckType; 32-bit integers (int, unsigned,
// enumerations) unpack into one another.
#include <array>
#include <cstddef>

#include "engine/core/String.h"
#include "engine/dda/Type.h"

namespace xDda {

class eValue {
public:
    eValue() = default;
    template <class T>
    static eValue Of(const T& value) {
        eValue v;
        v.Set(value);
        return v;
    }

    // Copies `size` bytes from `data` as a value of `type` (for the string type, `data` points to
    // an engine string). A size above 16 bytes or a null type leaves the value empty and reports.
    void Pack(const void* data, const eType* type, std::size_t size);
    // Copies the value into `data`; false (and a mismatch through xCheckType) when the value is of
    // another type or size, or empty.
    bool Unpack(void* data, const eType* type, std::size_t size) const;
    // The text of a string value; null, with a mismatch, for any other value.
    const char* UnpackStr() const;

    const eType* Type() const { return m_type; }
    bool Empty() const { return m_type == nullptr; }
    void Clear();

    template <class T>
    void Set(const T& value) {
        Pack(&value, xDda::Type<T>(), sizeof(T));
    }
    void Set(const char* text) { Set(string(text ? text : "")); }
    template <class T>
    bool Get(T& value) const {
        return Unpack(&value, xDda::Type<T>(), sizeof(T));
    }

    // Same type and same bytes (or text).
    bool operator==(const eValue& other) const;

private:
    const eType* m_type = nullptr;
    std::size_t m_size = 0;
    std::array<unsigned char, 16> m_bytes{};
    string m_text;
};

}  // namespace xDda
