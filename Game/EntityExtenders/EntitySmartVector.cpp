/*
 * Couples a plain vector of entity pointers with a subscription to the engine's removal event.
 * Both constructors subscribe, and HandleEvent then blanks the entry of a removed entity instead
 * of erasing it. Null entries stay in the list until RemoveNulls or another change to the list
 * drops them, so code that walks it must expect them.
 */
#include "Game/EntityExtenders/EntitySmartVector.h"

#include <algorithm>

#include "engine/core/Event.h"
#include "engine/entity/EntityEvents.h"

namespace Utility {

EntitySmartVector::EntitySmartVector() { SetHandler(xEntity::EVENT_ENTITY_REMOVED, true); }

// The event base is built afresh and not copied, so the new list has to subscribe for itself.
EntitySmartVector::EntitySmartVector(const EntitySmartVector& other)
    : eEventable(), std::vector<xEntity::eEntity*>(other) {
    SetHandler(xEntity::EVENT_ENTITY_REMOVED, true);
}

EntitySmartVector& EntitySmartVector::operator=(const EntitySmartVector& other) {
    std::vector<xEntity::eEntity*>::operator=(other);
    return *this;
}

bool EntitySmartVector::AddUnique(xEntity::eEntity* entity) {
    // Null is compared like any other value: it is appended only if the list has no blank entry
    // yet.
    if (Contains(entity)) return false;
    push_back(entity);
    return true;
}

bool EntitySmartVector::Contains(const xEntity::eEntity* entity) const { return std::find(begin(), end(), entity) != end(); }

bool EntitySmartVector::Remove(const xEntity::eEntity* entity) {
    const auto found = std::find(begin(), end(), entity);
    if (found == end()) return false;
    erase(found);
    return true;
}

void EntitySmartVector::RemoveNulls() { erase(std::remove(begin(), end(), nullptr), end()); }

void EntitySmartVector::HandleEvent(const eEvent& event) {
    if (event.Id() != xEntity::EVENT_ENTITY_REMOVED) return;
    const auto* data = event.DataAs<xEntity::eEntityEventData>();
    if (!data || !data->Entity()) return;
    const auto found = std::find(begin(), end(), data->Entity());
    if (found == end()) return;
    // An index is kept instead of the iterator, since the hook may grow or shrink the vector and
    // make the iterator invalid. If the entity stood at index 2 of three and the hook removes it,
    // the size is 2 and the test below writes nothing.
    const std::size_t index = static_cast<std::size_t>(found - begin());
    OnEntityRemoved(data->Entity());
    // The hook may have changed the list.
    if (index < size() && (*this)[index] == data->Entity()) (*this)[index] = nullptr;
}

}  // namespace Utility
