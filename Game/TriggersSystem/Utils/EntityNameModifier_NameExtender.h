#pragma once
// Script parameters that name an entity use its unique name, the one its name extender ("name")
// holds: an entity's name is that name (empty without the extender), and a name finds the entity
// through the scene's name manager, without selecting it.
#include "Game/Utility/EntitySelectors.h"

namespace Game::TriggerSystem::Utils {

class EntityNameModifier_NameExtender : public Utility::EntityNameModifier {
public:
    string Name(const xEntity::eEntity* entity) const override;
    Utility::EntityLink Find(const string& name) const override;
};

}  // namespace Game::TriggerSystem::Utils
