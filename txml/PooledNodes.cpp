// Nodes whose memory comes from a document's arena: each carries, just before itself, the arena
// it was cut from (none for a heap node), so that `delete` knows where it goes back to.
#include "txml/PooledNodes.h"

#include <cstdlib>

namespace TXML {

namespace {

// The room before a node for its arena pointer, keeping the node itself aligned for anything.
constexpr std::size_t kNodeHeader = alignof(std::max_align_t);

NodeArena*& ArenaSlot(void* block) { return *static_cast<NodeArena**>(block); }

template <class T>
void ReserveFrom(NodeArena& arena, NodeList<T>& list, int count) {
    if (count > 0 && list.capacity() == 0)
        list.UseBlock(arena.Take(static_cast<std::size_t>(count) * sizeof(T)), static_cast<std::size_t>(count));
}

}  // namespace

// Out of line: seen through, the offset of the node from its block looks like a mismatched pair.
[[gnu::noinline]] void* Node::operator new(std::size_t size) {
    void* block = ::operator new(size + kNodeHeader);
    ArenaSlot(block) = nullptr;
    return static_cast<char*>(block) + kNodeHeader;
}

void* Node::operator new(std::size_t size, NodeArena& arena) {
    void* block = arena.Take(size + kNodeHeader);
    ArenaSlot(block) = &arena;
    arena.Hold();
    return static_cast<char*>(block) + kNodeHeader;
}

[[gnu::noinline]] void Node::operator delete(void* node) {
    if (node == nullptr)
        return;
    void* block = static_cast<char*>(node) - kNodeHeader;
    if (NodeArena* arena = ArenaSlot(block))
        arena->Release();
    else
        ::operator delete(block);
}

// Called only when the constructor of a node being cut from the arena throws.
void Node::operator delete(void* node, NodeArena&) { operator delete(node); }

Node& PooledNodes::AddChild(NodeArena& arena, Node& parent, const char* name) {
    Node* child = new (arena) Node(name);
    try {
        parent.AppendChild(child);
    } catch (...) {
        delete child;
        throw;
    }
    return *child;
}

void PooledNodes::Deleter::Delete(Node* node) {
    void* block = reinterpret_cast<char*>(node) - kNodeHeader;
    NodeArena* from = ArenaSlot(block);
    node->~Node();
    if (from == nullptr) {
        ::operator delete(block);
        return;
    }
    if (from != arena) {
        Flush();
        arena = from;
    }
    ++held;
}

void PooledNodes::Deleter::Flush() {
    if (arena != nullptr)
        arena->Release(held);
    held = 0;
    arena = nullptr;
}

void PooledNodes::Reserve(NodeArena& arena, Node& node, int attrs, int values, int children) {
    ReserveFrom(arena, node.attributes, attrs);
    ReserveFrom(arena, node.values, values);
    ReserveFrom(arena, node.children, children);
}

}  // namespace TXML
