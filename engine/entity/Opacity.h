#pragma once
// Opacity contributions: any owner (an address used as a key) holds a factor for an entity; the
// entity's opacity is the product of its contributions (1 without any).
//
//     xEntity::xOpacity::Get(this, entity) = 0.5f;   // this owner's factor
//     float shown = xEntity::xOpacity::Get(entity);   // the product
//     xEntity::xOpacity::Release(this, entity);       // gone
namespace xEntity {
class eEntity;
}

namespace xEntity::xOpacity {

// The key's factor for the entity, made at 1 when it has none. The reference stays valid until the
// key is released or the entity is freed. A null entity gives a shared dummy.
float& Get(const void* key, eEntity* entity);
// The product of the entity's factors; 1 for null or without any.
float Get(const eEntity* entity);
void Release(const void* key, eEntity* entity);

}  // namespace xEntity::xOpacity
