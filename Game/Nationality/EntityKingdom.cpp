/*
 * Finds an entity's kingdom through its nationality extender, with one shared empty descriptor as
 * the answer when there is none.
 */
#include "Game/Nationality/EntityKingdom.h"

#include "Game/Nationality/EntityNationality.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/entity/Entity.h"

namespace Game {

const KingdomDescriptor& GetEntityKingdom(const xEntity::eEntity* entity) {
    // Static because a reference is returned: a plain local would be gone before the caller could
    // read it.
    static const KingdomDescriptor none;
    if (!entity) return none;
    if (const EntityNationality* nationality = EntityNationality::Find(entity)) return nationality->GetFatherland();
    xConsole::eWriter(xConsole::MODE_ERROR) << "Entity with name <" << xEntity::Name(entity) << "> and id == "
                                            << static_cast<unsigned>(entity->Id().Value()) << " with out nationality "
                                            << xConsole::endl;
    return none;
}

}  // namespace Game
