#pragma once
// The entity a script runs for. An entity's scripts (EntityScript.h) run with the entity as the
// script context entity, so that the atoms they call act on it; trigger scripts run without one
// (null). Entity-script atoms are registered on xEntity::StaticBase(), which the scene library puts
// last in the engine's search order of atom names (xScript::eBase::SearchOrder).
#include "engine/script/Base.h"

namespace xEntity {

class eEntity;

// The entity the running script acts for, or null.
eEntity* ScriptContextEntity();

// Makes an entity the script context entity for the life of the object.
class eScriptContext {
public:
    explicit eScriptContext(eEntity* entity);
    ~eScriptContext();
    eScriptContext(const eScriptContext&) = delete;
    eScriptContext& operator=(const eScriptContext&) = delete;

private:
    eEntity* m_previous;
};

// The base of entity-script atoms.
xScript::eBase& StaticBase();

}  // namespace xEntity
