#pragma once
// What the player points at or selects: a selection type (the diplomacy relation, the kind, four
// flag bytes) with the mission zone or the entity it stands for. The entity is held through a soft
// link, so an item whose entity is gone reads as one without entity. Two items are the same item
// when their zones and entities are; their types are not compared.
#include <array>
#include <cstdint>

#include "engine/core/SoftLink.h"
#include "engine/entity/Entity.h"

namespace xHelper {
class eZone;
}

namespace Game::EntitySelect {

// The kinds are single bits and the first sort key of a pick: smaller kinds win.
enum SelectionKind : int {
    KIND_FLAG = 1,
    KIND_UNIT = 2,
    KIND_BUILDING = 4,
    KIND_CHEST = 16,
    KIND_ZONE = 64,
    KIND_UNSELECTABLE = 128,
    KIND_OTHER = 256,
};

// A zone id holding an at sign ("yard@temple") is scoped.
bool IsScopedZoneName(const xHelper::eZone* zone);

// Flag bytes.
enum SelectionFlag : int { FLAG_SELECTABLE = 0, FLAG_GRAVE = 1, FLAG_SEWERS = 2, FLAG_NAMED = 3 };

struct SelectionType {
    int relation = 0;
    int kind = KIND_OTHER;
    std::array<std::uint8_t, 4> flags{1, 0, 0, 0};

    // Relation 0, kind 64, selectable when the zone's id is scoped.
    static SelectionType FromZone(const xHelper::eZone* zone);
    bool Flag(SelectionFlag flag) const { return flags[static_cast<std::size_t>(flag)] != 0; }
    void Flag(SelectionFlag flag, bool on) { flags[static_cast<std::size_t>(flag)] = on ? 1 : 0; }
};

struct SelectionItem {
    SelectionType type;
    const xHelper::eZone* zone = nullptr;
    eSoftLink<xEntity::eEntity> entity;

    xEntity::eEntity* Entity() const { return entity.Get(); }
    bool Empty() const { return !zone && !Entity(); }
    bool SameAs(const SelectionItem& other) const { return zone == other.zone && Entity() == other.Entity(); }
    // Back to a fresh item: the default type, no zone, no entity.
    void Reset() { *this = SelectionItem{}; }
};

}  // namespace Game::EntitySelect
