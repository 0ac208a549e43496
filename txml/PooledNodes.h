#pragma once
// How the readers build a tree in one arena (see NodeArena.h): nodes, the blocks of their lists,
// value names and texts are cut from it, and the arena is marked as soon as one of its nodes
// owns memory of its own. Only a node cut from the arena gets list blocks from it.
#include <string>
#include <string_view>
#include <utility>

#include "txml/Node.h"
#include "txml/NodeArena.h"

namespace TXML {

struct PooledNodes {
    // A root cut from the arena, made by the node constructor those arguments choose; it holds
    // the arena.
    template <class... Args>
    static Node* Make(NodeArena& arena, Args&&... args) {
        Node* node = new (arena) Node(std::forward<Args>(args)...);
        Adopted(arena, *node);
        HoldArena(*node);
        return node;
    }
    // A new last child of `parent`, cut from the arena and named by a text the arena keeps.
    // Under a parent of another arena, or made by hand, it holds its arena.
    static Node& AddChild(NodeArena& arena, Node& parent, const std::string* name);
    // Room for that many attributes, values and children, from the arena. Only for a node that
    // Make or AddChild cut from this arena, and whose lists have no room yet.
    static void Reserve(NodeArena& arena, Node& node, int attrs, int values, int children) {
        ReserveFrom(arena, node.attributes, attrs);
        ReserveFrom(arena, node.values, values);
        ReserveFrom(arena, node.children, children);
    }

    // Appends an attribute with a non-empty name to a node cut from the arena.
    static void AddAttr(NodeArena& arena, Node& node, std::string_view name, std::string_view text);

    // Appends a value to a node cut from the arena. The name, and a text or bytes, are kept by
    // the arena (KeepText, KeepValueText, KeepBytes); the names have been checked as the node's adders check
    // them.
    template <class Kind>
    static void AddValue(NodeArena& arena, Node& node, const std::string* name, int type, const Kind& data) {
        Value& value = NewValue(arena, node, name);
        KindSlot<Kind>(value.MutableData()) = data;
        value.SetType(type);
    }
    static void AddText(NodeArena& arena, Node& node, const std::string* name, const KeptText& text) {
        Value& value = NewValue(arena, node, name);
        if (text.IsLong())
            value.ShareText(text.Long());
        else
            value.ShareText(text.ShortText());
        value.SetType(TYPE_STRING);
    }
    static void AddBytes(NodeArena& arena, Node& node, const std::string* name, const ByteArray* bytes) {
        Value& value = NewValue(arena, node, name);
        value.ShareBytes(bytes);
        value.SetType(TYPE_BYTEARRAY);
    }

    // A node taken out of its tree holds its arena from now on (when it came from one).
    static void HoldArena(Node& node);
    // True when the node came from an arena and holds it.
    static bool HoldsArena(const Node& node);

private:
    static void Adopted(NodeArena& arena, Node& node) { node.origin = &arena; }
    [[gnu::always_inline]] static Value& NewValue(NodeArena& arena, Node& node, const std::string* name) {
        if (node.values.size() == node.values.capacity())
            Grow(arena, node.values);
        Value& value = node.values.EmplaceInRoom();
        value.SetSharedName(name);
        return value;
    }
    template <class T>
    static void Grow(NodeArena& arena, NodeList<T>& list);
    template <class T>
    static void ReserveFrom(NodeArena& arena, NodeList<T>& list, int count) {
        if (count > 0 && list.capacity() == 0)
            list.UseBlock(arena.Take(static_cast<size_t>(count) * sizeof(T)), static_cast<size_t>(count));
    }

    template <class Kind> static Kind& KindSlot(Value::Data& d);
};

template <> inline int& PooledNodes::KindSlot<int>(Value::Data& d) { return d.i; }
template <> inline float& PooledNodes::KindSlot<float>(Value::Data& d) { return d.f; }
template <> inline bool& PooledNodes::KindSlot<bool>(Value::Data& d) { return d.b; }
template <> inline IPoint2& PooledNodes::KindSlot<IPoint2>(Value::Data& d) { return d.ipoint2; }
template <> inline Point2& PooledNodes::KindSlot<Point2>(Value::Data& d) { return d.point2; }
template <> inline Point3& PooledNodes::KindSlot<Point3>(Value::Data& d) { return d.point3; }
template <> inline Color& PooledNodes::KindSlot<Color>(Value::Data& d) { return d.color; }
template <> inline Size& PooledNodes::KindSlot<Size>(Value::Data& d) { return d.size; }
template <> inline Rect& PooledNodes::KindSlot<Rect>(Value::Data& d) { return d.rect; }

// The lists of a node cut from the arena grow into it; the old block stays behind, unused.
template <class T>
void PooledNodes::Grow(NodeArena& arena, NodeList<T>& list) {
    const size_t wanted = list.capacity() < 4 ? 8 : list.capacity() * 2;
    list.MoveInto(arena.Take(wanted * sizeof(T)), wanted);
}

}  // namespace TXML
