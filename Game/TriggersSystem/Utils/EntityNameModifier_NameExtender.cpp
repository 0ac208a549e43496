/*
 * Translates between entities and their unique names, reading the name from the entity's extender
 * and resolving a name through the scene's manager.
 */
#include "Game/TriggersSystem/Utils/EntityNameModifier_NameExtender.h"

#include "Game/EntityExtenders/NameExtender.h"
#include "Game/EntityExtenders/NameManager.h"
#include "engine/entity/Entity.h"

namespace Game::TriggerSystem::Utils {

string EntityNameModifier_NameExtender::Name(const xEntity::eEntity* entity) const {
    const NameExtender* names = entity ? NameExtender::FromEntity(entity) : nullptr;
    return names ? names->Name() : string();
}

Utility::EntityLink EntityNameModifier_NameExtender::Find(const string& name) const {
    const NameManager* manager = NameManager::Get();
    // Without a manager the link is built from null, just as when the caller has no entity to
    // point at.
    return Utility::EntityLink(manager ? manager->FindEntityByName(name) : nullptr);
}

}  // namespace Game::TriggerSystem::Utils
