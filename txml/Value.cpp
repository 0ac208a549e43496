#include "txml/Value.h"

#include <utility>

#include "txml/CommonNames.h"

namespace TXML {

// Made before the objects of the default priority, so that even a value made during static
// initialization has a valid name.
[[gnu::init_priority(101)]] const std::string Value::kNoName{};

Value::Value(std::string_view valueName, int valueType) : type(valueType) { OwnName(valueName); }

Value::Value(const Value& other) : type(other.type) {
    data = other.data;
    // Until the copies below are made, the data refers to the original's and is not owned; a
    // failed copy frees what was made, as the destructor will not run.
    try {
        OwnName(*other.name);
        if (type == TYPE_STRING)
            OwnText(other.TextView());
        else if (type == TYPE_BYTEARRAY)
            OwnBytes(*other.data.bytes);
    } catch (...) {
        Free();
        throw;
    }
}

Value::Value(Value&& other) noexcept : name(other.name), type(other.type), owns(other.owns), data(other.data) {
    other.owns &= kLongText;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        Free();
        name = other.name;
        type = other.type;
        owns = other.owns;
        data = other.data;
        other.owns &= kLongText;
    }
    return *this;
}

void Value::Free() {
    if ((owns & ~kLongText) == 0)
        return;
    if ((owns & kOwnsName) != 0)
        delete name;
    if ((owns & kOwnsText) != 0)
        delete data.text;
    if ((owns & kOwnsBytes) != 0)
        delete data.bytes;
    owns &= kLongText;
}

void Value::OwnName(std::string_view valueName) {
    // A name kept for the process costs nothing per value; only a rare one is the value's own.
    bool owned = false;
    const std::string* made = CommonNames::KeepOrCopy(valueName, owned);
    if ((owns & kOwnsName) != 0)
        delete name;
    name = made;
    if (owned)
        owns |= kOwnsName;
    else
        owns &= static_cast<std::uint8_t>(~kOwnsName);
}

void Value::OwnText(std::string_view text) {
    const std::string* made = new std::string(text);
    if ((owns & kOwnsText) != 0)
        delete data.text;
    data.text = made;
    owns = static_cast<std::uint8_t>((owns | kOwnsText) & ~kLongText);
}

void Value::OwnBytes(ByteArray bytes) {
    const ByteArray* made = new ByteArray(std::move(bytes));
    if ((owns & kOwnsBytes) != 0)
        delete data.bytes;
    data.bytes = made;
    owns |= kOwnsBytes;
}

// What the value owns it made itself, non-const.
void Value::SetText(std::string_view text) {
    if ((owns & kOwnsText) != 0)
        const_cast<std::string*>(data.text)->assign(text);
    else
        OwnText(text);
}

void Value::SetBytes(const unsigned char* first, size_t count) {
    if ((owns & kOwnsBytes) != 0)
        const_cast<ByteArray*>(data.bytes)->assign(first, first + count);
    else
        OwnBytes(ByteArray(first, first + count));
}

}  // namespace TXML
