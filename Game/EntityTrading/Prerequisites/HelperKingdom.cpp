/*
 * Looks up an entity's fatherland through its nationality.
 */
#include "Game/EntityTrading/Prerequisites/HelperKingdom.h"

#include "Game/Nationality/EntityNationality.h"

namespace Game::Trading {

bool EntityKingdom(const xEntity::eEntity* entity, KingdomDescriptor& kingdom) {
    const EntityNationality* nationality = EntityNationality::Find(entity);
    if (!nationality || !nationality->HasFatherland()) return false;
    // Written only on success; on false the caller's descriptor is unchanged.
    kingdom = nationality->GetFatherland();
    return true;
}

}  // namespace Game::Trading
