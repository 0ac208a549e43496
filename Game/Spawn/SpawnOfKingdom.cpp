/*
 * Separates making the entity from its entry into the world, so that the kingdom can be set in
 * between.
 */
#include "Game/Spawn/SpawnOfKingdom.h"

#include "Game/Nationality/EntityNationality.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"

namespace Game {

xEntity::eEntity* SpawnOfKingdom(xEntity::eSpawn& spawn, const KingdomDescriptor& kingdom) {
    // Holds the entry back until the explicit Spawn call below.
    xEntity::eEntity* entity = spawn.DisableSpawn().Entity();
    if (!entity) return nullptr;
    EntityNationality* nationality = EntityNationality::Find(entity);
    if (!nationality) nationality = dynamic_cast<EntityNationality*>(entity->ExtenderCreate(EntityNationality::NAME));
    // Without a nationality extender the entity still spawns, but gets no kingdom here.
    if (nationality) nationality->SetFatherland(kingdom);
    entity->Spawn();
    return entity;
}

}  // namespace Game
