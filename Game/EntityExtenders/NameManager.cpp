/*
 * Maps each unique name to a soft link to its entity. Entries come in only through Rename, which
 * the name extenders call, and leave through Rename or when an entity's removal is announced.
 * Lookups resolve the link and can also select the entity and move the camera. Init must have run
 * for removals to be heard, and Destroy ends that.
 */
#include "Game/EntityExtenders/NameManager.h"

#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/entity/Entity.h"
#include "engine/entity/EntityEvents.h"
#include "engine/ui/CameraControl.h"
#include "engine/ui/EntityManager.h"
#include "engine/ui/SceneControl.h"

namespace Game {

namespace {

constexpr const char* NAME_MANAGER_SOURCE = "SceneExtenders/NameManager";

// The name last picked on the page: it stays shown while the program runs.
string& PickedEntityName() {
    static string picked;
    return picked;
}

void SelectFoundEntity(xEntity::eEntity* entity) {
    if (xSceneControl::eSceneControl* control = xSceneControl::Current()) {
        if (xSceneControl::eSelectionAbstract* selection = control->Selection()) selection->Clear();
        if (auto* manager = dynamic_cast<xSceneControl::eEntityManager*>(control))
            manager->Entities().SelectEntity(entity, true, xSceneControl::eSelectionEntity::DEFAULT_MASK);
    }
    // The camera moves even when the current control could not select the entity; the default
    // camera serves only when there is no current one.
    xSceneControl::eCameraControl* camera = xSceneControl::current_cc ? xSceneControl::current_cc : xSceneControl::default_cc;
    if (camera) camera->SetCameraPosition(entity->Position());
}

}  // namespace

NameManager* NameManager::Get() { return Utility::FindSceneExtender<NameManager>(); }

const xScene::eExtender::eIR_Info& NameManager::E_StaticInfo() const { return Utility::SceneExtenderRecord<NameManager>(); }

xEntity::eEntity* NameManager::FindEntityByName(const string& name, bool select) const {
    const auto found = m_names.find(name);
    // Null has two causes: the name is unknown, or its link has emptied. In the second case Rename
    // still treats the name as taken.
    xEntity::eEntity* entity = found == m_names.end() ? nullptr : found->second.Get();
    if (entity && select) SelectFoundEntity(entity);
    return entity;
}

void NameManager::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    string& picked = PickedEntityName();
    xDda::eValueInfo info = xDda::eValueInfo::Default();
    info.browse = &GetNames;
    if (!Utility::DDAParamString("FindEntityByName", &picked, info)) return;
    Utility::DDAReadString(&picked);
    // An empty choice ends here, so clearing the field gives no warning.
    if (picked.empty()) return;
    if (!FindEntityByName(picked, true))
        xDebug::Warning(0, NAME_MANAGER_SOURCE, 47, format("Entity with name \"%1%\" not found!") % picked);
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
    // Must come before the check for a held name, or an entity keeping its name would be refused
    // by its own entry.
    if (oldName == newName) return true;
    // Checked before anything is erased: moving "gate" to a held "tower" returns false and "gate"
    // stays registered.
    if (m_names.count(newName) != 0) return false;
    // The old entry is erased without checking whose it is, so a caller must pass a name that its
    // entity holds.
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
