// Nodes whose memory comes from a document's arena: each carries, just before itself, the arena
// it was cut from (none for a heap node) and whether it holds that arena, so that `delete` knows
// where it goes back to.
#include "txml/PooledNodes.h"

#include <cstdlib>

namespace TXML {

namespace {

struct NodeHeader {
    NodeArena* arena;
    bool holds;
};

// The room before a node for its header, keeping the node itself aligned for anything.
constexpr std::size_t kNodeHeader = alignof(std::max_align_t);
static_assert(sizeof(NodeHeader) <= kNodeHeader);

NodeHeader& HeaderOf(void* node) { return *reinterpret_cast<NodeHeader*>(static_cast<char*>(node) - kNodeHeader); }
const NodeHeader& HeaderOf(const void* node) {
    return *reinterpret_cast<const NodeHeader*>(static_cast<const char*>(node) - kNodeHeader);
}

// A string this long keeps its characters inside itself.
bool OnHeap(const std::string& text) { return text.capacity() > std::string().capacity(); }

}  // namespace

// Out of line: seen through, the offset of the node from its block looks like a mismatched pair.
[[gnu::noinline]] void* Node::operator new(std::size_t size) {
    void* block = ::operator new(size + kNodeHeader);
    ::new (block) NodeHeader{nullptr, false};
    return static_cast<char*>(block) + kNodeHeader;
}

void* Node::operator new(std::size_t size, NodeArena& arena) {
    void* block = arena.Take(size + kNodeHeader);
    ::new (block) NodeHeader{&arena, false};
    return static_cast<char*>(block) + kNodeHeader;
}

// A node of an arena that does not hold it leaves its memory to the blocks.
[[gnu::noinline]] void Node::operator delete(void* node) {
    if (node == nullptr)
        return;
    const NodeHeader header = HeaderOf(node);
    if (header.arena == nullptr)
        ::operator delete(static_cast<char*>(node) - kNodeHeader);
    else if (header.holds)
        header.arena->Release();
}

// Called only when the constructor of a node being cut from the arena throws.
void Node::operator delete(void* node, NodeArena&) { operator delete(node); }

void Node::Touch() {
    if (origin != nullptr)
        origin->MarkNodesOwnMemory();
}

void PooledNodes::HoldArena(Node& node) {
    NodeHeader& header = HeaderOf(&node);
    if (header.arena == nullptr || header.holds)
        return;
    header.arena->Hold();
    header.holds = true;
}

bool PooledNodes::HoldsArena(const Node& node) { return HeaderOf(&node).holds; }

Node& PooledNodes::AddChild(NodeArena& arena, Node& parent, const std::string* name) {
    Node* child = new (arena) Node(name);
    Adopted(arena, *child);
    if (parent.origin != &arena) {
        // Kept alive by itself: whatever its parent is, it outlives the reader.
        HoldArena(*child);
        parent.Touch();
        try {
            parent.AppendChild(child);
        } catch (...) {
            delete child;
            throw;
        }
        return *child;
    }
    if (parent.children.size() == parent.children.capacity())
        Grow(arena, parent.children);
    parent.children.EmplaceInRoom(child);
    return *child;
}

void PooledNodes::AddAttr(NodeArena& arena, Node& node, std::string_view name, std::string_view text) {
    if (node.attributes.size() == node.attributes.capacity())
        Grow(arena, node.attributes);
    std::pair<std::string, std::string>& entry = node.attributes.EmplaceInRoom(name, text);
    if (OnHeap(entry.first) || OnHeap(entry.second))
        arena.MarkNodesOwnMemory();
}

}  // namespace TXML
