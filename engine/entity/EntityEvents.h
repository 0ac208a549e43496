#pragma once
// The engine events that concern entities, with their payload (the entity).
#include "engine/core/EventData.h"

namespace xEntity {

class eEntity;

// A spawned entity entered the scene (also sent by eEntity::Spawn for a deferred spawn).
constexpr int EVENT_ENTITY_ENTERED = 13023;
// An entity is being removed (xEntity::Delete).
constexpr int EVENT_ENTITY_REMOVED = 13031;

class eEntityEventData : public eEventData {
public:
    explicit eEntityEventData(eEntity* entity) : m_entity(entity) {}
    eEntity* Entity() const { return m_entity; }
    const char* ClassName() const override { return "class xEntity::eEntityEventData"; }

private:
    eEntity* m_entity;
};

}  // namespace xEntity
