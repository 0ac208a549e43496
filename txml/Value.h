#pragma once
// One entry of a node's value list. Several entries may share a name: that is how lists are
// stored.
//
// The record is small and holds its name, and the characters or bytes of a string or byte
// array, by pointer. A value added by hand, or copied, owns its text or bytes, and refers to a
// name kept for the process (see CommonNames.h) or, for a rare name, owns it too; a value a
// reader built refers to what its document's arena keeps (see NodeArena.h): one name shared by
// every value that carries it, and the texts. A record that owns nothing needs nothing done when
// it goes.
#include <cstdint>
#include <string>
#include <string_view>

#include "txml/LongText.h"
#include "txml/ValueKinds.h"
#include "txml/ValueType.h"

namespace TXML {

class Value {
public:
    Value() = default;
    // An undefined value whose name is its own (see OwnName).
    Value(std::string_view valueName, int valueType);
    // A copy owns its name (see OwnName) and data, whatever the original referred to.
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value&& other) noexcept;
    Value& operator=(const Value&) = delete;
    ~Value() { Free(); }

    const std::string& Name() const { return *name; }
    int Type() const { return type; }

    // For the readers: the name and text live in the document's arena.
    void SetSharedName(const std::string* shared) { name = shared; }

    // The data of each kind; the caller has checked the type. A string or byte array value
    // always has its text or bytes.
    union Data {
        Data() : rect() {}
        int i;
        float f;
        bool b;
        IPoint2 ipoint2;
        Point2 point2;
        Point3 point3;
        Color color;
        Size size;
        Rect rect;
        const std::string* text;
        const LongText* longText;  // a reader's long text (see LongText.h)
        const ByteArray* bytes;
    };

    void SetType(int valueType) { type = valueType; }
    // The text of a string value; a reader's long text is made into a string on first use.
    const std::string& Text() const { return (owns & kLongText) != 0 ? data.longText->Text() : *data.text; }
    // The same characters, without making a string.
    std::string_view TextView() const {
        return (owns & kLongText) != 0 ? data.longText->View() : std::string_view(*data.text);
    }
    Data& MutableData() { return data; }
    const Data& GetData() const { return data; }
    // A name that lives as long as the value: kept for the process, else owned.
    void OwnName(std::string_view valueName);
    // A text or bytes the value owns from now on (the former ones are let go).
    void OwnText(std::string_view text);
    void OwnBytes(ByteArray bytes);
    // Changes the text or bytes: in place when owned, else into a copy the value owns.
    void SetText(std::string_view text);
    void SetBytes(const unsigned char* first, size_t count);
    // Refers to a text or bytes kept elsewhere (a document's arena).
    void ShareText(const std::string* text) {
        data.text = text;
        owns &= static_cast<std::uint8_t>(~kLongText);
    }
    void ShareText(const LongText* text) {
        data.longText = text;
        owns |= kLongText;
    }
    void ShareBytes(const ByteArray* bytes) { data.bytes = bytes; }

private:
    // What the value owns, and whether its text is a reader's long text.
    enum : std::uint8_t { kOwnsName = 1, kOwnsText = 2, kOwnsBytes = 4, kLongText = 8 };
    void Free();

    const std::string* name = &kNoName;
    std::int32_t type = TYPE_UNDEFINED;
    std::uint8_t owns = 0;
    Data data;

    static const std::string kNoName;
};

}  // namespace TXML
