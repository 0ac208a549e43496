#pragma once
// The current selection of a running step selection: the caller's list of entities, which the
// gatherers reach through one module-wide pointer while Select runs (so one selection runs at a
// time), with a set of the entity ids it holds so that adding stays cheap on large worlds.
//
// Adding appends at the end and skips an entity already in the list (no entity occurs twice; the
// order is the order of first adding); a null entity is never added. Removing keeps the relative
// order of what stays. Null entries the caller's list brought in stay until a filter removes them.
#include <cstdint>
#include <functional>
#include <vector>

namespace xEntity {
class eEntity;
}

namespace Game::TriggerSystem {

class SelectionList {
public:
    explicit SelectionList(std::vector<xEntity::eEntity*>& entities);
    SelectionList(const SelectionList&) = delete;
    SelectionList& operator=(const SelectionList&) = delete;

    const std::vector<xEntity::eEntity*>& Entities() const { return m_entities; }
    std::size_t Size() const { return m_entities.size(); }
    bool Contains(const xEntity::eEntity* entity) const;
    void Add(xEntity::eEntity* entity);
    // Removes every entry (null ones included) the test answers true for.
    void RemoveIf(const std::function<bool(xEntity::eEntity*)>& remove);
    // Keeps the first `count` entries.
    void Truncate(std::size_t count);

private:
    void Mark(const xEntity::eEntity* entity, bool on);
    // The ids of what the list holds now (the caller's list may hold an entity twice).
    void Remark();

    std::vector<xEntity::eEntity*>& m_entities;
    // One bit per entity id (ids are 16 bits and unique in the world).
    std::vector<std::uint64_t> m_held;
};

// The selection being made, or null outside Select.
SelectionList* CurrentSelection();
// Makes the selection current for the life of the object, and none again afterwards.
class CurrentSelectionScope {
public:
    explicit CurrentSelectionScope(SelectionList& selection);
    ~CurrentSelectionScope();
    CurrentSelectionScope(const CurrentSelectionScope&) = delete;
    CurrentSelectionScope& operator=(const CurrentSelectionScope&) = delete;
};

}  // namespace Game::TriggerSystem
