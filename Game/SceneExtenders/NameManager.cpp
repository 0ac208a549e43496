/*
 * Keeps the scene's map from names to links to the entities that hold them. Rename puts names in
 * and refuses one that is taken, while lookups only read the map. Init subscribes to entity
 * removal and Destroy ends that; in between, each removal frees the names of the entity that goes.
 * The free functions at the end find the scene's manager themselves and give nothing when there is
 * none.
 */
#include "Game/SceneExtenders/NameManager.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "engine/core/Event.h"
#include "engine/entity/Entity.h"
#include "engine/entity/EntityEvents.h"

namespace Game {

NameManager* NameManager::Get() { return Utility::FindSceneExtender<NameManager>(); }

const xScene::eExtender::eIR_Info& NameManager::E_StaticInfo() const { return Utility::SceneExtenderRecord<NameManager>(); }

xEntity::eEntity* NameManager::FindEntityByName(const string& name) const {
    // An entry whose link has emptied also answers null, so null means either an unknown name or a
    // holder that is gone.
    const auto found = m_names.find(name);
    return found == m_names.end() ? nullptr : found->second.Get();
}

void NameManager::Init() { SetHandler(xEntity::EVENT_ENTITY_REMOVED, true); }

void NameManager::Destroy() { SetHandler(xEntity::EVENT_ENTITY_REMOVED, false); }

void NameManager::HandleEvent(const eEvent& event) {
    if (event.Id() != xEntity::EVENT_ENTITY_REMOVED) return;
    const auto* data = event.DataAs<xEntity::eEntityEventData>();
    const xEntity::eEntity* removed = data ? data->Entity() : nullptr;
    if (!removed) return;
    // The event comes before the entity's links empty; names of entities gone earlier (their
    // links already empty) are freed with it.
    std::erase_if(m_names, [removed](const auto& entry) {
        const xEntity::eEntity* holder = entry.second.Get();
        return holder == removed || holder == nullptr;
    });
}

bool NameManager::Rename(xEntity::eEntity* entity, const string& oldName, const string& newName) {
    if (oldName == newName) return true;
    // Comes before the erase, so a refused rename leaves the old name in force. A name counts as
    // taken while its entry exists, even if its link is already empty.
    if (m_names.count(newName) != 0) return false;
    // An empty name stands for having none: an empty old name frees nothing, and an empty new name
    // only gives the old one up.
    if (!oldName.empty()) m_names.erase(oldName);
    if (!newName.empty()) m_names[newName].Set(entity);
    return true;
}

void GetNames(xDda::eBrowseItems& items, void*, xDda::eGetItemsReason) {
    if (const NameManager* manager = NameManager::Get())
        for (const auto& [name, entity] : manager->Names()) items.push_back(name);
}

xEntity::eEntity* FindEntityByName(const string& name) {
    const NameManager* manager = NameManager::Get();
    return manager ? manager->FindEntityByName(name) : nullptr;
}

}  // namespace Game
