#pragma once
// A list of entities that never points at a removed one: when the engine removes an entity
// (event 13031), the list's first entry holding it becomes null, so indexes stay where they were
// and readers skip the nulls. The list does not own its entities.
//
//     Utility::EntitySmartVector units;
//     units.reserve(64);
//     units.AddUnique(hero);
//     for (xEntity::eEntity* unit : units) if (unit) ...
//     units.RemoveNulls();
//
// A subclass hears each removal just before the entry is blanked (OnEntityRemoved). Every list
// hears every removal in the process, so a list is for a scene's own entities.
#include <vector>

#include "engine/core/Eventable.h"

namespace xEntity {
class eEntity;
}

namespace Utility {

class EntitySmartVector : public eEventable, public std::vector<xEntity::eEntity*> {
public:
    EntitySmartVector();
    EntitySmartVector(const EntitySmartVector& other);
    // Copies the entries; the subscription stays as it is.
    EntitySmartVector& operator=(const EntitySmartVector& other);
    ~EntitySmartVector() override = default;

    // Appends the entity unless it is listed already; true when it was appended.
    bool AddUnique(xEntity::eEntity* entity);
    bool Contains(const xEntity::eEntity* entity) const;
    // Removes the first entry holding the entity (later entries move up); true when found.
    bool Remove(const xEntity::eEntity* entity);
    // Drops every null entry, keeping the order of the others.
    void RemoveNulls();

    void HandleEvent(const eEvent& event) override;

protected:
    // Called with the entity of an entry just before that entry becomes null.
    virtual void OnEntityRemoved(xEntity::eEntity*) {}
};

}  // namespace Utility
