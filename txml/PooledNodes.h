#pragma once
// How the readers build a tree in one arena: nodes and the first blocks of their lists are cut
// from it. Only a node cut from the arena gets list blocks from it, since only such a node holds
// the arena for as long as it lives.
#include <string_view>
#include <utility>

#include "txml/Node.h"
#include "txml/NodeArena.h"

namespace TXML {

struct PooledNodes {
    // A node cut from the arena, made by the node constructor those arguments choose.
    template <class... Args>
    static Node* Make(NodeArena& arena, Args&&... args) {
        return new (arena) Node(std::forward<Args>(args)...);
    }
    // A new last child of `parent`, cut from the arena.
    static Node& AddChild(NodeArena& arena, Node& parent, const char* name);
    // Room for that many attributes, values and children, from the arena. Only for a node that
    // Make or AddChild cut from this arena, and whose lists have no room yet.
    static void Reserve(NodeArena& arena, Node& node, int attrs, int values, int children);

    // Deletes nodes as `delete` does, but lets go of their arena once for a whole run of nodes
    // from it rather than once a node.
    class Deleter {
    public:
        Deleter() = default;
        Deleter(const Deleter&) = delete;
        Deleter& operator=(const Deleter&) = delete;
        ~Deleter() { Flush(); }
        void Delete(Node* node);

    private:
        void Flush();
        NodeArena* arena = nullptr;
        size_t held = 0;
    };

    // Appends a value as the node's adders do, for a name the caller has found non-empty: the
    // readers know each name's length, so it is not measured again.
    template <class Kind, class... Args>
    static void AddValue(Node& node, std::string_view name, int type, Args&&... args) {
        if (node.values.capacity() == 0)
            node.values.reserve(kFirstValuesReserve);
        Value& value = node.values.emplace_back();
        value.name.assign(name.data(), name.size());
        value.type = type;
        value.data.emplace<Kind>(std::forward<Args>(args)...);
    }

private:
    // As the node's own adders reserve for a first value.
    static constexpr size_t kFirstValuesReserve = 32;
};

}  // namespace TXML
