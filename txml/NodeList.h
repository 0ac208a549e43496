#pragma once
// The list type behind a node's children, attributes and values: a growable array like
// std::vector, except that its first block may be handed to it from a document's arena
// (NodeArena), which the list then uses without ever freeing it. Growing past that block, and
// every block of a list built by hand, comes from the heap and is freed by the list.
//
// Only what the node needs is here. Elements are moved with their move constructors, so strings
// held in them stay valid. A list that has only ever used blocks it does not own, and whose
// elements own nothing, may be abandoned without its destructor running.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

namespace TXML {

template <class T>
class NodeList {
public:
    NodeList() = default;
    NodeList(const NodeList& other) {
        if (other.count == 0)
            return;
        items = Allocate(other.count);
        room = other.count;
        onHeap = 1;
        // Counted one by one: when a copy throws, the destructor frees exactly what was made.
        for (const T& item : other) {
            ::new (static_cast<void*>(items + count)) T(item);
            ++count;
        }
    }
    NodeList& operator=(const NodeList&) = delete;
    ~NodeList() {
        clear();
        Free();
    }

    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    size_t capacity() const { return room; }
    T& operator[](size_t index) { return items[index]; }
    const T& operator[](size_t index) const { return items[index]; }
    T* begin() { return items; }
    T* end() { return items + count; }
    const T* begin() const { return items; }
    const T* end() const { return items + count; }
    T& back() { return items[count - 1]; }

    void reserve(size_t wanted) {
        if (wanted > room)
            MoveTo(Allocate(wanted), wanted, true);
    }

    // An empty list without room of its own takes `wanted` elements of room from a block that
    // outlives it; anything else keeps its room.
    void UseBlock(void* block, size_t wanted) {
        if (room != 0 || wanted == 0)
            return;
        items = static_cast<T*>(block);
        room = static_cast<std::uint32_t>(wanted);
        onHeap = 0;
    }

    // Moves the elements into `wanted` (> size) elements of room in a block that outlives the
    // list, letting go of the list's own heap block.
    void MoveInto(void* block, size_t wanted) { MoveTo(static_cast<T*>(block), wanted, false); }

    template <class... Args>
    T& emplace_back(Args&&... args) {
        if (count == room)
            reserve(room == 0 ? 1 : static_cast<size_t>(room) * 2);
        T* slot = ::new (static_cast<void*>(items + count)) T(std::forward<Args>(args)...);
        ++count;
        return *slot;
    }
    void push_back(const T& item) { emplace_back(item); }
    // Appends where the caller has made sure there is room (size() < capacity()).
    template <class... Args>
    T& EmplaceInRoom(Args&&... args) {
        T* slot = ::new (static_cast<void*>(items + count)) T(std::forward<Args>(args)...);
        ++count;
        return *slot;
    }

    void pop_back() {
        --count;
        std::destroy_at(items + count);
    }

    // Removes one element, keeping the order of the rest.
    void erase(T* at) {
        for (T* next = at + 1; next != end(); ++at, ++next)
            *at = std::move(*next);
        pop_back();
    }

    void clear() {
        std::destroy(begin(), end());
        count = 0;
    }

    void swap(NodeList& other) noexcept {
        std::swap(items, other.items);
        std::swap(count, other.count);
        const std::uint32_t otherRoom = other.room;
        const bool otherOnHeap = other.onHeap;
        other.room = room;
        other.onHeap = onHeap;
        room = otherRoom;
        onHeap = otherOnHeap;
    }

private:
    static T* Allocate(size_t n) { return static_cast<T*>(::operator new(n * sizeof(T))); }

    void Free() {
        if (onHeap && items != nullptr)
            ::operator delete(items);
        items = nullptr;
        room = 0;
        onHeap = 0;
    }

    void MoveTo(T* block, size_t newRoom, bool heap) {
        std::uninitialized_move(begin(), end(), block);
        std::destroy(begin(), end());
        const std::uint32_t kept = count;
        Free();
        items = block;
        count = kept;
        room = static_cast<std::uint32_t>(newRoom);
        onHeap = heap ? 1 : 0;
    }

    // Packed into 16 bytes: a node holds three lists, and a loaded document many nodes.
    T* items = nullptr;
    std::uint32_t count = 0;
    std::uint32_t room : 31 = 0;
    std::uint32_t onHeap : 1 = false;
};

}  // namespace TXML
