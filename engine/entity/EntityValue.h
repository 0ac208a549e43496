#pragma once
// Entities as data-definition values: a scene function that makes an entity answers it (the
// value holds the entity's object id under the type record "entity").
//
//     xEntity::Set(xDda::eContext::current->value, spawned);
//     xEntity::eEntity* made = xEntity::GetEntity(result);   // null when gone or not an entity
namespace xDda {
class eType;
class eValue;
}  // namespace xDda

namespace xEntity {

class eEntity;

const xDda::eType* EntityValueType();
// The entity's id into the value; null empties it.
void Set(xDda::eValue& value, const eEntity* entity);
// The live entity the value names, or null.
eEntity* GetEntity(const xDda::eValue& value);

}  // namespace xEntity
