/*
 * Finds the Health extender of an entity and switches its local or global lock through the
 * matching setter; no lock state is kept here, so a call for an entity without that extender
 * leaves nothing to apply later.
 */
#include "Game/SceneExtenders/HealthLocker.h"

#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"

namespace Game {

void HealthLocker::LockLocal(const xEntity::eEntity* entity) {
    if (Health* health = FindExtender<Health>(entity)) health->SetLocalLock(true);
}

void HealthLocker::UnlockLocal(const xEntity::eEntity* entity) {
    if (Health* health = FindExtender<Health>(entity)) health->SetLocalLock(false);
}

void HealthLocker::LockGlobal(const xEntity::eEntity* entity) {
    if (Health* health = FindExtender<Health>(entity)) health->SetGlobalLock(true);
}

void HealthLocker::UnlockGlobal(const xEntity::eEntity* entity) {
    if (Health* health = FindExtender<Health>(entity)) health->SetGlobalLock(false);
}

}  // namespace Game
