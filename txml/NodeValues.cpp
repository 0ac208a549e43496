// The typed-value operations of Node: queries, getters, adders, setters and lists.
#include <cstring>
#include <string_view>

#include "StdLibrary/Std/EmptyString.h"
#include "txml/Node.h"

namespace TXML {

namespace {

// Used at the first append to a node whose value list has no capacity; a list that already has
// room grows from that instead.
constexpr size_t kFirstValuesReserve = 32;

// Null and "" count as the same thing here, so each caller can test a name once before treating it
// as text.
bool IsEmptyValueName(const char* text) { return text == nullptr || *text == 0; }

// The C++ type each tag holds, and where a value record keeps it.
template <int Tag> struct KindOf;
// Slot gives the field for writing and Get gives it for reading. Neither looks at the value's tag,
// so the caller must have matched the tag first.
template <> struct KindOf<TYPE_INT> {
    using type = int;
    static int& Slot(Value::Data& d) { return d.i; }
    static const int& Get(const Value::Data& d) { return d.i; }
};
template <> struct KindOf<TYPE_FLOAT> {
    using type = float;
    static float& Slot(Value::Data& d) { return d.f; }
    static const float& Get(const Value::Data& d) { return d.f; }
};
// No Slot or Get: DataOf and StoreData branch on this tag at compile time and go through the
// value's Text and SetText.
template <> struct KindOf<TYPE_STRING> {
    using type = std::string;
};
template <> struct KindOf<TYPE_BOOL> {
    using type = bool;
    static bool& Slot(Value::Data& d) { return d.b; }
    static const bool& Get(const Value::Data& d) { return d.b; }
};
template <> struct KindOf<TYPE_IPOINT2> {
    using type = IPoint2;
    static IPoint2& Slot(Value::Data& d) { return d.ipoint2; }
    static const IPoint2& Get(const Value::Data& d) { return d.ipoint2; }
};
template <> struct KindOf<TYPE_POINT2> {
    using type = Point2;
    static Point2& Slot(Value::Data& d) { return d.point2; }
    static const Point2& Get(const Value::Data& d) { return d.point2; }
};
template <> struct KindOf<TYPE_POINT3> {
    using type = Point3;
    static Point3& Slot(Value::Data& d) { return d.point3; }
    static const Point3& Get(const Value::Data& d) { return d.point3; }
};
template <> struct KindOf<TYPE_COLOR> {
    using type = Color;
    static Color& Slot(Value::Data& d) { return d.color; }
    static const Color& Get(const Value::Data& d) { return d.color; }
};
// Read only. The record holds a pointer, which Get follows, so it must be set before a value
// carries this tag; writing goes through SetBytes in StoreData.
template <> struct KindOf<TYPE_BYTEARRAY> {
    using type = ByteArray;
    static const ByteArray& Get(const Value::Data& d) { return *d.bytes; }
};
template <> struct KindOf<TYPE_SIZE> {
    using type = Size;
    static Size& Slot(Value::Data& d) { return d.size; }
    static const Size& Get(const Value::Data& d) { return d.size; }
};
template <> struct KindOf<TYPE_RECT> {
    using type = Rect;
    static Rect& Slot(Value::Data& d) { return d.rect; }
    static const Rect& Get(const Value::Data& d) { return d.rect; }
};

template <int Tag> using Kind = typename KindOf<Tag>::type;

// Returns a reference, not a copy, and does not check the tag: each caller compares value.Type()
// with Tag before coming here.
template <int Tag>
const Kind<Tag>& DataOf(const Value& value) {
    // This has to be `if constexpr`: KindOf<TYPE_STRING> has no Get, so a plain `if` would not
    // compile for texts.
    if constexpr (Tag == TYPE_STRING)
        return value.Text();
    else
        return KindOf<Tag>::Get(value.GetData());
}

// Puts the data into the value: in place for plain kinds, an owned copy for texts and bytes.
template <int Tag, class T>
void StoreData(Value& value, T&& data) {
    // The branches not taken are dropped at compile time, which lets the text and byte kinds do
    // without a Slot. For texts, data may be a std::string or a string_view.
    if constexpr (Tag == TYPE_STRING)
        value.SetText(data);
    else if constexpr (Tag == TYPE_BYTEARRAY)
        value.SetBytes(data.data(), data.size());
    else
        KindOf<Tag>::Slot(value.MutableData()) = std::forward<T>(data);
}

}  // namespace

// The shared shapes of the getter, adder, setter and list families; a friend of Node.
struct NodeValueAccess {
    // The one place where an index and a type are checked for the getters. The type must match
    // exactly and nothing is converted, so GetFloat on an int value throws EInvalidType.
    template <int Tag>
    static const Value& ValueAt(const Node& node, int index, const char* operation) {
        const int count = node.GetValueCount();
        // The range test comes before the list is indexed. With 3 values, the indexes 0 to 2 pass,
        // while -1 and 3 throw.
        if (index < 0 || index >= count)
            throw EInvalidArgument(node, operation, index, count);
        const Value& value = node.values[static_cast<size_t>(index)];
        if (value.Type() != Tag)
            throw EInvalidType(node, value, Tag, operation);
        return value;
    }

    // For plain kinds the reference points into the node's value list, so it must not be kept
    // across an append, which can move the list.
    template <int Tag>
    static const Kind<Tag>& At(const Node& node, int index, const char* operation) {
        return DataOf<Tag>(ValueAt<Tag>(node, index, operation));
    }

    // FindValue answers -1 for an empty name as well as for a missing one. Checking first keeps
    // the two apart: an empty name is a caller's mistake and throws, and a missing one comes back
    // as -1.
    static int IndexOf(const Node& node, const char* valueName, const char* operation) {
        if (IsEmptyValueName(valueName))
            throw EInvalidArgument(node, operation, "value name must be non-empty string");
        return node.FindValue(valueName);
    }

    // When several values share the name, the first one counts. At then checks the type, so a
    // value of another type gives EInvalidType and not EValueNotFound.
    template <int Tag>
    static const Kind<Tag>& Named(const Node& node, const char* valueName, const char* operation) {
        const int index = IndexOf(node, valueName, operation);
        if (index < 0)
            throw EValueNotFound(node, valueName, operation);
        return At<Tag>(node, index, operation);
    }

    // The default stands in only for a missing value. GetInt("w", 5) gives 5 when there is no "w",
    // but throws when "w" is a float or when the name is empty. The result is a copy, so it stays
    // valid when def was a temporary.
    template <int Tag>
    static Kind<Tag> NamedOr(const Node& node, const char* valueName, const Kind<Tag>& def, const char* operation) {
        const int index = IndexOf(node, valueName, operation);
        if (index < 0)
            return def;
        return At<Tag>(node, index, operation);
    }

    // The name is checked before anything changes, so a refused call leaves the node as it was. An
    // existing value of the same name is no obstacle: duplicates are kept, and LoadList depends on
    // that.
    template <int Tag, class T>
    static void Append(Node& node, const char* valueName, T&& data, const char* operation) {
        if (IsEmptyValueName(valueName))
            throw EInvalidArgument(node, operation, "value name must be non-empty string");
        AppendUnchecked<Tag>(node, valueName, std::forward<T>(data));
    }

    // Takes any name, even an empty one. Callers that must refuse such names check them
    // beforehand.
    template <int Tag, class T>
    static void AppendUnchecked(Node& node, std::string_view valueName, T&& data) {
        // Comes before the list, the name or the data can take memory of their own: for a node
        // with an origin, this marks the arena as having nodes that own memory.
        node.Touch();
        // Only a list with no room at all gets the first reserve. After ReserveValues(3) on an
        // empty node the capacity is no longer zero, so this step is skipped.
        if (node.values.capacity() == 0)
            node.values.reserve(kFirstValuesReserve);
        Value& value = node.values.emplace_back();
        // The type last: a value whose data could not be stored stays undefined.
        value.OwnName(valueName);
        StoreData<Tag>(value, std::forward<T>(data));
        value.SetType(Tag);
    }

    // Replaces the first value of that name in place, or appends through the adder's checks.
    template <int Tag>
    static void Set(Node& node, const char* valueName, const Kind<Tag>& data, const char* adder,
                    const char* operation) {
        // Uses FindValue and not IndexOf, so an empty name gives -1 and is refused by Append. The
        // error then names the adder: SetInt with an empty name reports "AddInt".
        const int index = node.FindValue(valueName);
        if (index < 0) {
            Append<Tag>(node, valueName, data, adder);
            return;
        }
        Value& value = node.values[static_cast<size_t>(index)];
        // A value keeps its type for good here: SetInt on a string value throws and leaves the old
        // text in place.
        if (value.Type() != Tag)
            throw EInvalidType(node, value, Tag, operation);
        // After the type check, so a refused call marks nothing, and before the store, since a new
        // text or byte copy may need memory of its own.
        node.Touch();
        StoreData<Tag>(value, data);
    }

    // Gathers the data of every value with that name, in list order: from a=1, b=2, a=3 the name
    // "a" gives 1, 3. No match gives an empty list, not an error.
    template <int Tag, class Out>
    static void Collect(const Node& node, const char* valueName, std::vector<Out>& out) {
        out.clear();
        // The number of all values is an upper bound for the matches, so the loop below never has
        // to grow the result.
        out.reserve(node.values.size());
        // A null name must stop here, because the comparison below needs a real string. The result
        // is then empty, where the named getters would throw.
        if (valueName == nullptr)
            return;
        for (const Value& value : node.values) {
            if (value.Name() != valueName)
                continue;
            // Values of other names may have any type, but a match of the wrong type ends the
            // whole call. The items found before it are still in out.
            if (value.Type() != Tag)
                throw EInvalidType(node, value, Tag, "LoadList");
            out.push_back(DataOf<Tag>(value));
        }
    }

    // Adds one value per item, all under the same name, which is the form Collect reads back.
    template <int Tag, class T>
    static void AddMany(Node& node, const char* valueName, const T* items, int count, bool clearFirst,
                        const char* adder) {
        // Comes before the count test, so an empty list with clearFirst still clears the node.
        if (clearFirst)
            node.Clear();
        if (count <= 0)
            return;
        // Makes room for the whole run at once, so the appends below do not grow the list step by
        // step.
        node.ReserveValues(count);
        for (int i = 0; i < count; ++i)
            Append<Tag>(node, valueName, Kind<Tag>(items[i]), adder);
    }

    // Adds to what out already holds, unlike Collect, and leaves out empty texts: values "a", "",
    // "b" add two entries. A single value of another type makes the call throw.
    static void GetAllStrings(const Node& node, std::vector<std::string>& out) {
        out.reserve(out.size() + node.values.size());
        for (const Value& value : node.values) {
            if (value.Type() != TYPE_STRING)
                throw EInvalidType(node, value, TYPE_STRING, "GetString");
            const std::string& text = DataOf<TYPE_STRING>(value);
            if (!text.empty())
                out.push_back(text);
        }
    }

    // Takes a raw pointer and length, so it does not go through Set, but it keeps the same rules:
    // replace the first value of that name, refuse another type, append when there is none.
    static void SetByteArray(Node& node, const char* valueName, const void* data, int len) {
        if (IsEmptyValueName(valueName))
            throw EInvalidArgument(node, "SetByteArray", "value name must be non-empty string");
        int index = node.FindValue(valueName);
        if (index >= 0 && node.values[static_cast<size_t>(index)].Type() != TYPE_BYTEARRAY)
            throw EInvalidType(node, node.values[static_cast<size_t>(index)], TYPE_BYTEARRAY, "SetByteArray");
        // A missing value is first added empty and then filled by the same SetBytes call as an
        // existing one. The new record is the last in the list, hence the index.
        if (index < 0) {
            AppendUnchecked<TYPE_BYTEARRAY>(node, valueName, ByteArray());
            index = node.GetValueCount() - 1;
        }
        node.Touch();
        // Null data or a length of zero or less stores no bytes. The test also keeps a negative
        // len from turning into a huge size_t.
        const bool none = len <= 0 || data == nullptr;
        node.values[static_cast<size_t>(index)].SetBytes(static_cast<const unsigned char*>(data),
                                                         none ? 0 : static_cast<size_t>(len));
    }
};

// ---- queries ----

const std::string& Node::GetValueName(int index) const {
    // An index out of range gives an empty name and does not throw, so an empty result may also
    // mean a value that was added without a name.
    if (index < 0 || index >= GetValueCount())
        return StdLib::EmptyString();
    return values[static_cast<size_t>(index)].Name();
}

int Node::GetValueType(int index) const {
    if (index < 0 || index >= GetValueCount())
        return TYPE_UNDEFINED;
    return values[static_cast<size_t>(index)].Type();
}

// A missing name becomes index -1, which the overload above answers with TYPE_UNDEFINED, so this
// can be used to ask whether a value exists.
int Node::GetValueType(const char* valueName) const { return GetValueType(FindValue(valueName)); }

// A linear search that returns the first match, or -1 for a missing, null or empty name. The
// comparison is exact, byte for byte, and lengths are compared first so that most candidates cost
// no memcmp.
int Node::FindValue(const char* valueName) const {
    if (IsEmptyValueName(valueName))
        return -1;
    const size_t len = std::strlen(valueName);
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string& candidate = values[i].Name();
        if (candidate.size() == len && std::memcmp(candidate.data(), valueName, len) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

// The count is on top of the present values: with 5 values, a count of 3 asks for room for 8.
// Touch runs even when the count reserves nothing.
void Node::ReserveValues(int count) {
    Touch();
    if (count > 0)
        values.reserve(values.size() + static_cast<size_t>(count));
}

// ---- getters ----

int Node::GetInt(int index) const { return NodeValueAccess::At<TYPE_INT>(*this, index, "GetInt"); }
int Node::GetInt(const char* valueName) const { return NodeValueAccess::Named<TYPE_INT>(*this, valueName, "GetInt"); }
int Node::GetInt(const char* valueName, int def) const {
    return NodeValueAccess::NamedOr<TYPE_INT>(*this, valueName, def, "GetInt");
}

float Node::GetFloat(int index) const { return NodeValueAccess::At<TYPE_FLOAT>(*this, index, "GetFloat"); }
float Node::GetFloat(const char* valueName) const {
    return NodeValueAccess::Named<TYPE_FLOAT>(*this, valueName, "GetFloat");
}
float Node::GetFloat(const char* valueName, float def) const {
    return NodeValueAccess::NamedOr<TYPE_FLOAT>(*this, valueName, def, "GetFloat");
}

const std::string& Node::GetString(int index) const {
    return NodeValueAccess::At<TYPE_STRING>(*this, index, "GetString");
}
// Shares the checks of GetString, and its name in errors, but asks the value for a view instead of
// a std::string.
std::string_view Node::GetStringView(int index) const {
    return NodeValueAccess::ValueAt<TYPE_STRING>(*this, index, "GetString").TextView();
}
const std::string& Node::GetString(const char* valueName) const {
    return NodeValueAccess::Named<TYPE_STRING>(*this, valueName, "GetString");
}
// Returns a copy, unlike the overload without a default, because a reference to def could outlive
// the caller's temporary.
std::string Node::GetString(const char* valueName, const std::string& def) const {
    return NodeValueAccess::NamedOr<TYPE_STRING>(*this, valueName, def, "GetString");
}

bool Node::GetBool(int index) const { return NodeValueAccess::At<TYPE_BOOL>(*this, index, "GetBool"); }
bool Node::GetBool(const char* valueName) const {
    return NodeValueAccess::Named<TYPE_BOOL>(*this, valueName, "GetBool");
}
bool Node::GetBool(const char* valueName, bool def) const {
    return NodeValueAccess::NamedOr<TYPE_BOOL>(*this, valueName, def, "GetBool");
}

const IPoint2& Node::GetIPoint2(int index) const {
    return NodeValueAccess::At<TYPE_IPOINT2>(*this, index, "GetIPoint2");
}
const IPoint2& Node::GetIPoint2(const char* valueName) const {
    return NodeValueAccess::Named<TYPE_IPOINT2>(*this, valueName, "GetIPoint2");
}
const Point2& Node::GetPoint2(int index) const { return NodeValueAccess::At<TYPE_POINT2>(*this, index, "GetPoint2"); }
const Point3& Node::GetPoint3(int index) const { return NodeValueAccess::At<TYPE_POINT3>(*this, index, "GetPoint3"); }
const Color& Node::GetColor(int index) const { return NodeValueAccess::At<TYPE_COLOR>(*this, index, "GetColor"); }
const ByteArray& Node::GetByteArray(int index) const {
    return NodeValueAccess::At<TYPE_BYTEARRAY>(*this, index, "GetByteArray");
}
const Size& Node::GetSize(int index) const { return NodeValueAccess::At<TYPE_SIZE>(*this, index, "GetSize"); }
const Rect& Node::GetRect(int index) const { return NodeValueAccess::At<TYPE_RECT>(*this, index, "GetRect"); }

// ---- adders ----

void Node::AddInt(const char* valueName, int value) {
    NodeValueAccess::Append<TYPE_INT>(*this, valueName, value, "AddInt");
}
void Node::AddFloat(const char* valueName, float value) {
    NodeValueAccess::Append<TYPE_FLOAT>(*this, valueName, value, "AddFloat");
}
void Node::AddString(const char* valueName, const std::string& value) {
    NodeValueAccess::Append<TYPE_STRING>(*this, valueName, value, "AddString");
}
// Unlike the other adders, this one accepts a null or empty name and stores it as an empty one.
// Null data or a length of zero or less adds an empty text.
void Node::AddString(const char* valueName, const char* data, int len) {
    // Built in place in the new record: the readers add most strings through here.
    const std::string_view text = data != nullptr && len > 0 ? std::string_view(data, static_cast<size_t>(len))
                                                             : std::string_view();
    NodeValueAccess::AppendUnchecked<TYPE_STRING>(*this, valueName != nullptr ? valueName : "", text);
}
void Node::AddBool(const char* valueName, bool value) {
    NodeValueAccess::Append<TYPE_BOOL>(*this, valueName, value, "AddBool");
}
void Node::AddIPoint2(const char* valueName, const IPoint2& value) {
    NodeValueAccess::Append<TYPE_IPOINT2>(*this, valueName, value, "AddIPoint2");
}
void Node::AddPoint2(const char* valueName, const Point2& value) {
    NodeValueAccess::Append<TYPE_POINT2>(*this, valueName, value, "AddPoint2");
}
void Node::AddPoint3(const char* valueName, const Point3& value) {
    NodeValueAccess::Append<TYPE_POINT3>(*this, valueName, value, "AddPoint3");
}
void Node::AddColor(const char* valueName, Color value) {
    NodeValueAccess::Append<TYPE_COLOR>(*this, valueName, value, "AddColor");
}
// The bytes are copied into the value, so the caller's array can go away afterwards.
void Node::AddByteArray(const char* valueName, const ByteArray& value) {
    NodeValueAccess::Append<TYPE_BYTEARRAY>(*this, valueName, value, "AddByteArray");
}
void Node::AddSize(const char* valueName, const Size& value) {
    NodeValueAccess::Append<TYPE_SIZE>(*this, valueName, value, "AddSize");
}
void Node::AddRect(const char* valueName, const Rect& value) {
    NodeValueAccess::Append<TYPE_RECT>(*this, valueName, value, "AddRect");
}

// ---- setters ----

void Node::SetInt(const char* valueName, int value) {
    // Both names are passed on: the first for errors while adding a missing value, the second for
    // a type mismatch on an existing one.
    NodeValueAccess::Set<TYPE_INT>(*this, valueName, value, "AddInt", "SetInt");
}
void Node::SetString(const char* valueName, const std::string& value) {
    NodeValueAccess::Set<TYPE_STRING>(*this, valueName, value, "AddString", "SetString");
}
void Node::SetBool(const char* valueName, bool value) {
    NodeValueAccess::Set<TYPE_BOOL>(*this, valueName, value, "AddBool", "SetBool");
}
void Node::SetPoint2(const char* valueName, const Point2& value) {
    NodeValueAccess::Set<TYPE_POINT2>(*this, valueName, value, "AddPoint2", "SetPoint2");
}
void Node::SetByteArray(const char* valueName, const void* data, int len) {
    NodeValueAccess::SetByteArray(*this, valueName, data, len);
}

// ---- lists ----

void Node::LoadList(const char* valueName, std::vector<int>& out) const {
    NodeValueAccess::Collect<TYPE_INT>(*this, valueName, out);
}
void Node::LoadList(const char* valueName, std::vector<float>& out) const {
    NodeValueAccess::Collect<TYPE_FLOAT>(*this, valueName, out);
}
void Node::LoadList(const char* valueName, std::vector<std::string>& out) const {
    NodeValueAccess::Collect<TYPE_STRING>(*this, valueName, out);
}
void Node::LoadList(const char* valueName, std::vector<bool>& out) const {
    NodeValueAccess::Collect<TYPE_BOOL>(*this, valueName, out);
}

void Node::AddList(const char* valueName, const std::string* items, int count, bool clearFirst) {
    NodeValueAccess::AddMany<TYPE_STRING>(*this, valueName, items, count, clearFirst, "AddString");
}
void Node::AddList(const char* valueName, const int* items, int count, bool clearFirst) {
    NodeValueAccess::AddMany<TYPE_INT>(*this, valueName, items, count, clearFirst, "AddInt");
}
void Node::AddList(const char* valueName, const float* items, int count, bool clearFirst) {
    NodeValueAccess::AddMany<TYPE_FLOAT>(*this, valueName, items, count, clearFirst, "AddFloat");
}
void Node::AddList(const char* valueName, const bool* items, int count, bool clearFirst) {
    NodeValueAccess::AddMany<TYPE_BOOL>(*this, valueName, items, count, clearFirst, "AddBool");
}
// An empty vector may give a null pointer here; that does no harm, as AddMany returns on a zero
// count before reading any item.
void Node::AddList(const char* valueName, const std::vector<std::string>& items, bool clearFirst) {
    AddList(valueName, items.data(), static_cast<int>(items.size()), clearFirst);
}
void Node::AddList(const char* valueName, const std::vector<int>& items, bool clearFirst) {
    AddList(valueName, items.data(), static_cast<int>(items.size()), clearFirst);
}
void Node::AddList(const char* valueName, const std::vector<float>& items, bool clearFirst) {
    AddList(valueName, items.data(), static_cast<int>(items.size()), clearFirst);
}
void Node::AddList(const char* valueName, const std::vector<bool>& items, bool clearFirst) {
    // std::vector<bool> has no contiguous bools to hand over.
    if (clearFirst)
        Clear();
    // Same order as AddMany: clear, reserve, then append through the checked adder.
    ReserveValues(static_cast<int>(items.size()));
    for (const bool item : items)
        AddBool(valueName, item);
}

void Node::GetAllStrings(std::vector<std::string>& out) const { NodeValueAccess::GetAllStrings(*this, out); }

}  // namespace TXML
