#include "Game/SceneExtenders/NameManager.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "engine/entity/Entity.h"

namespace Game {

NameManager* NameManager::Get() { return Utility::FindSceneExtender<NameManager>(); }

const xScene::eExtender::eIR_Info& NameManager::E_StaticInfo() const { return Utility::SceneExtenderRecord<NameManager>(); }

xEntity::eEntity* NameManager::FindEntityByName(const string& name) const {
    const auto found = m_names.find(name);
    return found == m_names.end() ? nullptr : found->second.Get();
}

bool NameManager::Rename(xEntity::eEntity* entity, const string& oldName, const string& newName) {
    if (oldName == newName) return true;
    if (m_names.count(newName) != 0) return false;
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
