#pragma once
// The tree element of an XML document: a name, ordered children (owned), ordered attributes
// (name and value texts) and ordered typed values. Lookups by name find the first match in list
// order and compare names byte for byte. Several children, attributes or values may share a name.
//
// Failures are TXML exceptions thrown before anything changes. The "At" accessors and the
// pointer finders never throw: out of range they answer the empty string, 0, false, -1 or null.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "StdLibrary/Parser/RefString.h"
#include "txml/NodeList.h"
#include "txml/ValueKinds.h"
#include "txml/TXMLException.h"
#include "txml/TXMLItem.h"
#include "txml/Value.h"
#include "txml/ValueType.h"

namespace StdLib {
class StringTable;
}

namespace TXML {

class NodeArena;

class Node : public TXMLItem {
public:
    // An empty name (a null C string counts as empty) throws ESyntaxError.
    explicit Node(const std::string& nodeName);
    explicit Node(const char* nodeName);
    explicit Node(const StdLib::RefString& nodeName);
    // The name is entry `index` of the binary form's string table; an index outside the table
    // gives an empty name and so throws ESyntaxError too.
    Node(const StdLib::StringTable& strings, int index);
    // A deep copy: attributes, values (their strings and byte arrays too) and all children, at
    // any depth.
    Node(const Node& other);
    Node& operator=(const Node&) = delete;
    ~Node() override;

    // A node made with `new` may come from the heap or from the arena of the document a reader
    // built (see NodeArena.h); `delete` gives either back the right way. Deleting a tree of an
    // arena whose nodes own no memory of their own passes over its nodes.
    static void* operator new(std::size_t size);
    static void operator delete(void* node);

    int GetType() const override { return TYPE_NODE; }

    // The process-wide node "Empty" that stands for a missing child. It is cleared on every
    // fetch, so whatever a caller added to it is gone the next time anyone fetches it.
    static Node& GetEmptyNode();

    const std::string& GetName() const { return ItemName(); }
    bool IsName(const char* text) const { return text != nullptr && ItemName() == text; }
    bool IsName(const std::string& text) const { return ItemName() == text; }
    // Ends the process (fatal error) when the name is not `required`.
    void CheckName(const char* required) const;
    // Deletes the children and removes values and attributes; the name stays.
    void Clear();

    // ---- children ----
    int GetNodeCount() const { return static_cast<int>(children.size()); }
    Node& GetNode(int index) const;  // EInvalidArgument out of range
    Node* GetNodePtr(int index) const;
    int FindNodeIndex(const char* childName) const;
    int FindNodeIndex(const std::string& childName) const { return FindNodeIndex(childName.c_str()); }
    bool HasNode(const char* childName) const { return FindNodeIndex(childName) >= 0; }
    Node* FindNodePtr(const char* childName) const;
    // The first child of that name, or the shared node "Empty".
    Node& FindNode(const char* childName) const;
    // The first child of that name; ENodeNotFound when there is none.
    Node& GetExistingNode(const char* childName) const;
    Node& GetExistingNode(const std::string& childName) const { return GetExistingNode(childName.c_str()); }
    // The first child with an attribute `attr` whose value is `value` (ASCII case ignored unless
    // caseSensitive); a null value counts as empty.
    int FindNodeIndexByAttr(const char* attr, const char* value, bool caseSensitive) const;
    Node& FindExistingNode(const char* attr, const char* value, bool caseSensitive) const;
    Node& GetOrAddNode(const char* childName);
    Node& AddNode(const char* childName);
    Node& AddNode(const std::string& childName) { return AddNode(childName.c_str()); }
    // Takes over an existing node. False, changing nothing, for null or a pointer already a child.
    bool AddNode(Node* child);
    // Removes the child from the list and deletes it; false when it is not a child.
    bool DeleteNode(Node* child);
    // Takes the first child of that name out of the list without deleting it.
    bool RemoveNode(const char* childName);
    void ReserveNodes(int count);

    // ---- attributes ----
    int GetAttrCount() const { return static_cast<int>(attributes.size()); }
    const std::string& GetAttrNameAt(int index) const;
    const std::string& GetAttrStringAt(int index) const;
    int GetAttrIntAt(int index) const;
    float GetAttrFloatAt(int index) const;
    // "true", "yes" or "1", ignoring ASCII case.
    bool GetAttrBoolAt(int index) const;
    int FindAttribute(const char* attrName) const;
    bool HasAttribute(const char* attrName) const { return FindAttribute(attrName) >= 0; }
    std::string GetAttrString(const char* attrName, const char* def = "") const;
    int GetAttrInt(const char* attrName, int def = 0) const;
    float GetAttrFloat(const char* attrName, float def = 0.0f) const;
    bool GetAttrBool(const char* attrName, bool def = false) const;

    // Numbers are written as "%d" and "%.8f", bools as "true" or "false". Out of range: nothing.
    void SetAttrStringAt(int index, const std::string& text);
    void SetAttrIntAt(int index, int value);
    void SetAttrFloatAt(int index, float value);
    void SetAttrBoolAt(int index, bool value);

    // Replaces the first attribute of that name, else appends one.
    void SetOrAddAttr(const char* attrName, const std::string& value);
    void SetOrAddAttr(const char* attrName, const char* value);
    void SetOrAddAttr(const char* attrName, int value);
    void SetOrAddAttr(const char* attrName, float value);
    void SetOrAddAttr(const char* attrName, bool value);

    // Appends without looking for an attribute of the same name.
    void AddAttrString(const char* attrName, const std::string& text);
    void AddAttrString(const char* attrName, const char* data, int len);
    void AddAttrString(const std::string& attrName, const char* data, int len);
    void AddAttrInt(const char* attrName, int value);
    void AddAttrFloat(const char* attrName, float value);
    void AddAttrBool(const char* attrName, bool value);
    void ReserveAttrs(int count);

    // ---- typed values ----
    // Getters by index throw EInvalidArgument out of range and EInvalidType for another kind;
    // by name they throw EInvalidArgument for an empty name and EValueNotFound when there is no
    // value of that name; with a default they answer the default instead of EValueNotFound.
    // Each passes its own name as the operation of the exception.
    int GetValueCount() const { return static_cast<int>(values.size()); }
    const std::string& GetValueName(int index) const;  // the shared empty string out of range
    int GetValueType(int index) const;                  // TYPE_UNDEFINED out of range
    int GetValueType(const char* valueName) const;      // TYPE_UNDEFINED when there is none
    int FindValue(const char* valueName) const;         // -1 for none and for an empty name
    int FindValue(const std::string& valueName) const { return FindValue(valueName.c_str()); }
    bool HasValue(const char* valueName) const { return FindValue(valueName) >= 0; }
    bool HasValue(const std::string& valueName) const { return FindValue(valueName) >= 0; }
    void ReserveValues(int count);

    int GetInt(int index) const;
    int GetInt(const char* valueName) const;
    int GetInt(const char* valueName, int def) const;
    float GetFloat(int index) const;
    float GetFloat(const char* valueName) const;
    float GetFloat(const char* valueName, float def) const;
    const std::string& GetString(int index) const;
    // The same characters as GetString(index), with its checks; a long text of a loaded document
    // is handed out without being made into a string.
    std::string_view GetStringView(int index) const;
    const std::string& GetString(const char* valueName) const;
    std::string GetString(const char* valueName, const std::string& def) const;
    bool GetBool(int index) const;
    bool GetBool(const char* valueName) const;
    bool GetBool(const char* valueName, bool def) const;
    const IPoint2& GetIPoint2(int index) const;
    const IPoint2& GetIPoint2(const char* valueName) const;
    const Point2& GetPoint2(int index) const;
    const Point3& GetPoint3(int index) const;
    const Color& GetColor(int index) const;
    const ByteArray& GetByteArray(int index) const;
    const Size& GetSize(int index) const;
    const Rect& GetRect(int index) const;

    // Append without looking for a value of the same name; an empty name throws EInvalidArgument.
    void AddInt(const char* valueName, int value);
    void AddFloat(const char* valueName, float value);
    void AddString(const char* valueName, const std::string& value);
    // The readers' form: `len` characters of `data`; the name is not checked (null: empty).
    void AddString(const char* valueName, const char* data, int len);
    void AddBool(const char* valueName, bool value);
    void AddIPoint2(const char* valueName, const IPoint2& value);
    void AddPoint2(const char* valueName, const Point2& value);
    void AddPoint3(const char* valueName, const Point3& value);
    void AddColor(const char* valueName, Color value);
    void AddByteArray(const char* valueName, const ByteArray& value);
    void AddSize(const char* valueName, const Size& value);
    void AddRect(const char* valueName, const Rect& value);

    // Replace the first value of that name in place, or add one; another kind throws EInvalidType.
    void SetInt(const char* valueName, int value);
    void SetString(const char* valueName, const std::string& value);
    void SetBool(const char* valueName, bool value);
    void SetPoint2(const char* valueName, const Point2& value);
    // The byte array becomes `len` bytes of `data` (empty for len <= 0).
    void SetByteArray(const char* valueName, const void* data, int len);

    // Every value of that name, in list order; a value of another kind throws EInvalidType.
    void LoadList(const char* valueName, std::vector<int>& out) const;
    void LoadList(const char* valueName, std::vector<float>& out) const;
    void LoadList(const char* valueName, std::vector<std::string>& out) const;
    void LoadList(const char* valueName, std::vector<bool>& out) const;
    // One value per item; clearFirst clears the whole node (children and attributes too).
    void AddList(const char* valueName, const std::string* items, int count, bool clearFirst);
    void AddList(const char* valueName, const int* items, int count, bool clearFirst);
    void AddList(const char* valueName, const float* items, int count, bool clearFirst);
    void AddList(const char* valueName, const bool* items, int count, bool clearFirst);
    void AddList(const char* valueName, const std::vector<std::string>& items, bool clearFirst);
    void AddList(const char* valueName, const std::vector<int>& items, bool clearFirst);
    void AddList(const char* valueName, const std::vector<float>& items, bool clearFirst);
    void AddList(const char* valueName, const std::vector<bool>& items, bool clearFirst);
    // Appends every non-empty string value, whatever its name; any other kind throws EInvalidType.
    void GetAllStrings(std::vector<std::string>& out) const;

    // ---- whole trees to and from byte buffers ----
    // Formats as for documents (0 text, 1 UTF-8 text, 2 binary). Errors are logged, not thrown:
    // false with `out` empty, or null.
    static bool SaveToXML(const Node* node, std::vector<unsigned char>& out, int format, const char* name);
    static Node* LoadFromXML(const std::vector<unsigned char>& data, int format, const char* name, bool quiet);

private:
    friend struct NodeValueAccess;  // the typed-value operations, kept in their own file
    friend struct PooledNodes;      // the readers' way of building nodes in an arena
    friend class Document;          // renames its root

    // A copy of the node's name, attributes and values, with room for its children but none yet.
    struct OwnPartTag {};
    Node(const Node& other, OwnPartTag);
    // Named by a text kept in the arena the node is cut from; an empty name throws ESyntaxError.
    explicit Node(const std::string* sharedName);

    void SetOrAddAttrText(const char* attrName, std::string text);
    void AppendChild(Node* child);
    void DeleteChildren();
    // Before a change that may leave the node owning memory, or holding a node from elsewhere:
    // the arena the node came from can no longer be freed without a walk over its nodes.
    void Touch();

    static void* operator new(std::size_t size, NodeArena& arena);
    static void operator delete(void* node, NodeArena& arena);

    NodeList<Node*> children;
    NodeList<std::pair<std::string, std::string>> attributes;
    NodeList<Value> values;
    // The arena of the document a reader built the node in; null for a node made by hand.
    NodeArena* origin = nullptr;
};

}  // namespace TXML
