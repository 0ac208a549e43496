/*
 * Builds, copies, searches, edits and frees the nodes of a document tree, where a node owns its
 * children through plain pointers and keeps its attributes as pairs of name and text. Lookups are
 * linear scans that stop at the first match; the public variants differ mainly in what a miss
 * gives: -1, null, a default, a shared empty node or an exception. Typed attribute calls convert
 * to and from the stored text. Copying and deleting keep their own list of open nodes, so the
 * depth of a tree costs heap and not stack.
 */
#include "txml/Node.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/EmptyString.h"
#include "StdLibrary/Std/FormatString.h"
#include "StdLibrary/Std/NumberText.h"
#include "StdLibrary/Std/StringParse.h"
#include "txml/PooledNodes.h"
#include "txml/QuotedText.h"

namespace TXML {

namespace {

// These apply when a list has no capacity at the first addition. A node without children or
// attributes pays nothing, and room asked for through ReserveNodes or ReserveAttrs is left as it
// is.
constexpr size_t kFirstChildrenReserve = 32;
constexpr size_t kFirstAttributesReserve = 16;

// Null and "" both count as no name. Lookups then find nothing, while calls that must have a name
// throw EInvalidArgument; either way null never reaches a string comparison.
bool IsEmptyName(const char* text) { return text == nullptr || *text == 0; }

// Hands its argument back so that a constructor can check the name inside its initializer, before
// the base is built.
const std::string& CheckedNodeName(const std::string& text) {
    if (text.empty())
        throw ESyntaxError("TXML::Node - non-empty name expected while create node");
    return text;
}

// Only A to Z are folded; other bytes, such as those of UTF-8 letters, must be equal. "Key"
// matches "kEY". Against "Keys" the loop ends at i = 3, where b still holds 's', so the answer is
// false.
bool EqualsIgnoringAsciiCase(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        // `b` is shorter than `a`: stopping here keeps the loop from reading past its terminator.
        if (y == 0)
            return false;
        if (x >= 'A' && x <= 'Z')
            x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return b[i] == 0;
}

// "%d" reading: leading blanks skipped, digits up to the first other character, 0 without any.
// Out-of-range texts are clamped rather than left to undefined behaviour.
int ParseIntText(const std::string& text) {
    // strtol itself stops at the limits of long, so even a text too long for that type ends up
    // clamped. "12px" gives 12, "px" gives 0 and "99999999999" gives INT_MAX.
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

// Like the integer reading, this stops at the first character that does not fit: "1.5x" gives 1.5,
// and a text without a number gives 0.
float ParseFloatText(const std::string& text) { return std::strtof(text.c_str(), nullptr); }

std::string IntText(int value) { return StdLib::IntToString(value); }
// Formatted without a fixed-size buffer, so large magnitudes keep all their digits.
std::string FloatText(float value) { return StdLib::FormatString("%.8f", static_cast<double>(value)); }
std::string BoolText(bool value) { return StdLib::BoolToString(value); }

}  // namespace

// ---- construction and identity ----

Node::Node(const std::string& nodeName) : TXMLItem(CheckedNodeName(nodeName)) {}

// A string_view must not be made from a null pointer, so null becomes an empty name and fails the
// same check as "".
Node::Node(const char* nodeName) : TXMLItem(nodeName != nullptr ? std::string_view(nodeName) : std::string_view()) {
    CheckedNodeName(ItemName());
}

Node::Node(const std::string* sharedName) : TXMLItem(sharedName) { CheckedNodeName(ItemName()); }

Node::Node(const StdLib::RefString& nodeName) : Node(nodeName.ToStringSlow()) {}

// Copies the node without its children, but reserves room for as many as the source has. The
// public copy constructor depends on both: it attaches the children itself and counts on that
// room.
Node::Node(const Node& other, OwnPartTag)
    : TXMLItem(other), attributes(other.attributes), values(other.values) {
    children.reserve(other.children.size());
}

Node::Node(const Node& other) : Node(other, OwnPartTag{}) {
    // Depth first with a list of the nodes being filled instead of recursion: a file can hold a
    // tree far deeper than the stack could follow. Each copy has room for all its children before
    // any is added, so adding one cannot fail and leave a copy unowned; and as the delegated
    // constructor has finished, a failure here runs the destructor, which frees what was copied.
    struct Open {
        // `next` is the index of the first child of `source` that has not been copied yet.
        const Node* source;
        Node* copy;
        size_t next;
    };
    std::vector<Open> open;
    open.push_back({&other, this, 0});
    while (!open.empty()) {
        Open& top = open.back();
        if (top.next == top.source->children.size()) {
            open.pop_back();
            continue;
        }
        const Node* source = top.source->children[top.next++];
        Node* copy = new Node(*source, OwnPartTag{});
        // Attached before the list of open nodes grows: if that push fails, the copy already
        // belongs to the tree and is freed with it.
        top.copy->children.push_back(copy);
        // This may move the list's storage, so `top` must not be used after it. For a root with
        // children B and C, where B holds D, the copies are made in the order B, D, C.
        open.push_back({source, copy, 0});
    }
}

Node::~Node() { DeleteChildren(); }

// One object serves every miss and is emptied on each call, so whatever a caller wrote into it is
// gone after the next one. Its name stays "Empty", as Clear leaves names alone.
Node& Node::GetEmptyNode() {
    static Node empty("Empty");
    empty.Clear();
    return empty;
}

void Node::CheckName(const char* required) const {
    if (IsName(required))
        return;
    StdLib::FatalError("TXML::Node(%s): node name is '%s' but '%s' required", GetName().c_str(), GetName().c_str(),
                       required != nullptr ? required : "");
}

void Node::Clear() {
    DeleteChildren();
    values.clear();
    attributes.clear();
}

void Node::DeleteChildren() {
    if (children.empty())
        return;
    if (origin != nullptr && !origin->NodesOwnMemory()) {
        // Every node below is of the same arena, owns nothing and holds nothing: the nodes are
        // left to the arena's blocks, freed with them.
        children.clear();
        return;
    }
    // Without recursion, so that a deep tree read from a file cannot exhaust the stack as it goes.
    // The nodes go depth first, each once its own children are gone, so the list of pending nodes
    // is as long as the tree is deep rather than as wide; a list as wide as a large tree would
    // itself be a large block to grow and free on every deletion.
    NodeList<Node*> doomed;
    // The swap leaves this node childless at once; from here on the pending nodes are reachable
    // only through `doomed` and `path`.
    doomed.swap(children);
    std::vector<Node*> path;
    while (!doomed.empty()) {
        path.push_back(doomed.back());
        doomed.pop_back();
        while (!path.empty()) {
            Node* node = path.back();
            if (node->children.empty()) {
                path.pop_back();
                // The node has no children left, so its destructor returns from DeleteChildren
                // immediately and the deletion does not recurse.
                delete node;
            } else {
                // Each child is taken out of its parent's list before it is deleted, so the parent
                // never points to a freed node and is itself deleted once the list is empty. With
                // children B and C, where B holds D, the order is C, D, B.
                path.push_back(node->children.back());
                node->children.pop_back();
            }
        }
    }
}

// ---- children ----

Node& Node::GetNode(int index) const {
    // The child comes back modifiable although the method is const: a const node protects its list
    // of pointers, not the nodes they lead to.
    if (index < 0 || index >= GetNodeCount())
        throw EInvalidArgument(*this, "GetNode", index, GetNodeCount());
    return *children[static_cast<size_t>(index)];
}

Node* Node::GetNodePtr(int index) const {
    if (index < 0 || index >= GetNodeCount())
        return nullptr;
    return children[static_cast<size_t>(index)];
}

// The comparison is exact, case included. Siblings may share a name, and FindNode,
// GetExistingNode, GetOrAddNode and RemoveNode all end up at the first of them through this scan.
int Node::FindNodeIndex(const char* childName) const {
    if (IsEmptyName(childName))
        return -1;
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i]->GetName() == childName)
            return static_cast<int>(i);
    }
    return -1;
}

Node* Node::FindNodePtr(const char* childName) const {
    const int index = FindNodeIndex(childName);
    return index >= 0 ? children[static_cast<size_t>(index)] : nullptr;
}

// Because a miss gives an empty node and not null, lookups can be chained: if "a" is missing,
// FindNode("a").FindNode("b") is simply a second miss. Use FindNodePtr where a missing child has
// to be told from an empty one.
Node& Node::FindNode(const char* childName) const {
    Node* child = FindNodePtr(childName);
    return child != nullptr ? *child : GetEmptyNode();
}

Node& Node::GetExistingNode(const char* childName) const {
    if (IsEmptyName(childName))
        throw EInvalidArgument(*this, "GetExistingNode", "node name must be non-empty string");
    Node* child = FindNodePtr(childName);
    if (child == nullptr)
        throw ENodeNotFound(*this, childName, "GetExistingNode");
    return *child;
}

int Node::FindNodeIndexByAttr(const char* attr, const char* value, bool caseSensitive) const {
    if (IsEmptyName(attr))
        return -1;
    // A null value searches for an attribute that is present with empty text. A child lacking the
    // attribute does not match it.
    const char* wanted = value != nullptr ? value : "";
    for (size_t i = 0; i < children.size(); ++i) {
        const Node& child = *children[i];
        // Only the first attribute of that name counts: a child with mode="a" followed by mode="b"
        // is not found when searching for "b".
        const int attrIndex = child.FindAttribute(attr);
        if (attrIndex < 0)
            continue;
        const std::string& text = child.attributes[static_cast<size_t>(attrIndex)].second;
        if (caseSensitive ? text == wanted : EqualsIgnoringAsciiCase(text, wanted))
            return static_cast<int>(i);
    }
    return -1;
}

Node& Node::FindExistingNode(const char* attr, const char* value, bool caseSensitive) const {
    const int index = FindNodeIndexByAttr(attr, value, caseSensitive);
    // An empty attribute name also arrives here as -1, so it is reported as ENodeNotFound, not as
    // the EInvalidArgument that GetExistingNode throws for an empty name.
    if (index < 0) {
        const std::string what =
            StdLib::FormatString("with [%s]=[%s]", QuotedText(attr).c_str(), QuotedText(value).c_str());
        throw ENodeNotFound(*this, what.c_str(), "FindExistingNode");
    }
    return *children[static_cast<size_t>(index)];
}

Node& Node::GetOrAddNode(const char* childName) {
    if (IsEmptyName(childName))
        throw EInvalidArgument(*this, "GetOrAddNode", "node name must be non-empty string");
    if (Node* child = FindNodePtr(childName))
        return *child;
    return AddNode(childName);
}

Node& Node::AddNode(const char* childName) {
    if (IsEmptyName(childName))
        throw EInvalidArgument(*this, "AddNode", "node name must be non-empty string");
    Touch();
    Node* child = new Node(childName);
    // Until it is in the list nobody owns the new child, so it has to be freed here when the list
    // cannot grow.
    try {
        AppendChild(child);
    } catch (...) {
        delete child;
        throw;
    }
    return *child;
}

// On true this node owns the child and will delete it, so the child must not belong to another
// node as well. On false nothing has changed and the caller still owns it.
bool Node::AddNode(Node* child) {
    // A null entry would break every later lookup.
    if (child == nullptr)
        return false;
    // The same pointer twice would be deleted twice. The check walks all present children, a cost
    // that adding by name does not have.
    if (std::find(children.begin(), children.end(), child) != children.end())
        return false;
    Touch();
    AppendChild(child);
    return true;
}

void Node::AppendChild(Node* child) {
    if (children.capacity() == 0)
        children.reserve(kFirstChildrenReserve);
    children.push_back(child);
}

// Matches by pointer and looks at direct children only; any other pointer gives false and is not
// deleted.
bool Node::DeleteNode(Node* child) {
    auto it = std::find(children.begin(), children.end(), child);
    if (it == children.end())
        return false;
    children.erase(it);
    delete child;
    return true;
}

// Detaches the first child of that name without deleting it. Ownership passes to the caller, who
// needs the pointer beforehand, for example from FindNodePtr, which picks the same child.
bool Node::RemoveNode(const char* childName) {
    const int index = FindNodeIndex(childName);
    if (index < 0)
        return false;
    // Its own root now: it keeps its document's arena alive for as long as it lives.
    PooledNodes::HoldArena(*children[static_cast<size_t>(index)]);
    children.erase(children.begin() + index);
    return true;
}

void Node::ReserveNodes(int count) {
    Touch();
    // The count is on top of the present children, not a total: with 3 children, ReserveNodes(5)
    // makes room for 8. Zero and negative counts reserve nothing.
    if (count > 0)
        children.reserve(children.size() + static_cast<size_t>(count));
}

// ---- attributes ----

const std::string& Node::GetAttrNameAt(int index) const {
    if (index < 0 || index >= GetAttrCount())
        return StdLib::EmptyString();
    return attributes[static_cast<size_t>(index)].first;
}

// The reference leads into the attribute list, so it should not be kept across calls that change
// the attributes.
const std::string& Node::GetAttrStringAt(int index) const {
    if (index < 0 || index >= GetAttrCount())
        return StdLib::EmptyString();
    return attributes[static_cast<size_t>(index)].second;
}

// An index out of range and a text without a number both give 0, so the result alone does not tell
// them apart.
int Node::GetAttrIntAt(int index) const {
    if (index < 0 || index >= GetAttrCount())
        return 0;
    return ParseIntText(attributes[static_cast<size_t>(index)].second);
}

float Node::GetAttrFloatAt(int index) const {
    if (index < 0 || index >= GetAttrCount())
        return 0.0f;
    return ParseFloatText(attributes[static_cast<size_t>(index)].second);
}

bool Node::GetAttrBoolAt(int index) const {
    if (index < 0 || index >= GetAttrCount())
        return false;
    return StdLib::StringToBool(attributes[static_cast<size_t>(index)].second.c_str(), -1);
}

int Node::FindAttribute(const char* attrName) const {
    if (IsEmptyName(attrName))
        return -1;
    for (size_t i = 0; i < attributes.size(); ++i) {
        if (attributes[i].first == attrName)
            return static_cast<int>(i);
    }
    return -1;
}

// Returned by value because the default may be a temporary text of the caller's; a null default
// becomes "".
std::string Node::GetAttrString(const char* attrName, const char* def) const {
    const int index = FindAttribute(attrName);
    if (index >= 0)
        return attributes[static_cast<size_t>(index)].second;
    return def != nullptr ? def : "";
}

// The default stands in for a missing attribute only. With w="abc", GetAttrInt("w", 5) gives 0,
// not 5.
int Node::GetAttrInt(const char* attrName, int def) const {
    const int index = FindAttribute(attrName);
    return index >= 0 ? GetAttrIntAt(index) : def;
}

float Node::GetAttrFloat(const char* attrName, float def) const {
    const int index = FindAttribute(attrName);
    return index >= 0 ? GetAttrFloatAt(index) : def;
}

bool Node::GetAttrBool(const char* attrName, bool def) const {
    const int index = FindAttribute(attrName);
    return index >= 0 ? GetAttrBoolAt(index) : def;
}

// An index out of range is ignored without notice; the typed setters below behave the same, as
// they all pass through here.
void Node::SetAttrStringAt(int index, const std::string& text) {
    if (index < 0 || index >= GetAttrCount())
        return;
    Touch();
    attributes[static_cast<size_t>(index)].second = text;
}

void Node::SetAttrIntAt(int index, int value) { SetAttrStringAt(index, IntText(value)); }
// Eight decimals are kept: 1.5 is stored as "1.50000000", while 1e-9 becomes "0.00000000" and
// reads back as 0.
void Node::SetAttrFloatAt(int index, float value) { SetAttrStringAt(index, FloatText(value)); }
void Node::SetAttrBoolAt(int index, bool value) { SetAttrStringAt(index, BoolText(value)); }

// Changes the first attribute of that name and leaves later duplicates alone. The text is taken by
// value so that a freshly formatted number can be moved into place.
void Node::SetOrAddAttrText(const char* attrName, std::string text) {
    if (IsEmptyName(attrName))
        throw EInvalidArgument(*this, "SetOrAddAttr", "non-empty name expected while set attribute");
    const int index = FindAttribute(attrName);
    if (index >= 0) {
        Touch();
        attributes[static_cast<size_t>(index)].second = std::move(text);
        return;
    }
    AddAttrString(attrName, text);
}

void Node::SetOrAddAttr(const char* attrName, const std::string& value) { SetOrAddAttrText(attrName, value); }
// Without this overload a string literal would pick the bool version, since a pointer converts to
// bool more readily than to std::string. Null is stored as an empty text.
void Node::SetOrAddAttr(const char* attrName, const char* value) {
    SetOrAddAttrText(attrName, value != nullptr ? value : "");
}
void Node::SetOrAddAttr(const char* attrName, int value) { SetOrAddAttrText(attrName, IntText(value)); }
void Node::SetOrAddAttr(const char* attrName, float value) { SetOrAddAttrText(attrName, FloatText(value)); }
void Node::SetOrAddAttr(const char* attrName, bool value) { SetOrAddAttrText(attrName, BoolText(value)); }

// Adds without looking for the name, which keeps it cheap but permits duplicates. Lookups by name
// see just the first one, so use SetOrAddAttr where the name may already be there.
void Node::AddAttrString(const char* attrName, const std::string& text) {
    if (IsEmptyName(attrName))
        throw EInvalidArgument(*this, "AddAttrString", "non-empty name expected while set attribute");
    Touch();
    if (attributes.capacity() == 0)
        attributes.reserve(kFirstAttributesReserve);
    attributes.emplace_back(attrName, text);
}

void Node::AddAttrString(const char* attrName, const char* data, int len) {
    if (IsEmptyName(attrName))
        throw EInvalidArgument(*this, "AddAttrString", "non-empty name expected while set attribute");
    if (len > 0 && data == nullptr) {
        // Let the text's own check report the missing characters before anything is added.
        std::string text;
        StdLib::RefString(data, len).ToString(text);
        AddAttrString(attrName, text);
        return;
    }
    // The text goes straight into the new entry, without a temporary.
    Touch();
    if (attributes.capacity() == 0)
        attributes.reserve(kFirstAttributesReserve);
    // `len` alone sets the extent, so `data` needs no terminator and may hold zero bytes. A length
    // of zero or less leaves the text empty.
    std::pair<std::string, std::string>& entry = attributes.emplace_back(attrName, std::string());
    if (len > 0)
        entry.second.assign(data, static_cast<size_t>(len));
}

void Node::AddAttrString(const std::string& attrName, const char* data, int len) {
    AddAttrString(attrName.c_str(), data, len);
}

void Node::AddAttrInt(const char* attrName, int value) { AddAttrString(attrName, IntText(value)); }
void Node::AddAttrFloat(const char* attrName, float value) { AddAttrString(attrName, FloatText(value)); }
void Node::AddAttrBool(const char* attrName, bool value) { AddAttrString(attrName, BoolText(value)); }

// As with ReserveNodes, the count is added to the attributes already present.
void Node::ReserveAttrs(int count) {
    Touch();
    if (count > 0)
        attributes.reserve(attributes.size() + static_cast<size_t>(count));
}

}  // namespace TXML
