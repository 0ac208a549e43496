/*
 * Looks up the extenders other AI code works through: the action manager and the behaviour go
 * through one shared look-up that reports a missing extender under the place passed to it, the
 * knock-back through its own class.
 */
#include "Game/AI/ExtenderLookups.h"

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/Fighting/Knockback.h"
#include "Game/Units/Actions/ActionManager.h"

namespace Game {

UnitActions::ActionManager* GetActionManager(const xEntity::eEntity* entity) {
    return FindExtenderOrReport<UnitActions::ActionManager>(entity, "Units/Actions/ActionManager", 45,
                                                            MissingExtenderText("ActionManager"));
}

AI::Behaviour* AI::GetBehaviour(const xEntity::eEntity* entity) {
    return FindExtenderOrReport<Behaviour>(entity, "AI/Behaviour/Behaviour", 62, MissingExtenderText("Behaviour"));
}

Knockback* AI::FindKnockback(const xEntity::eEntity* entity) { return Knockback::FromEntity(entity); }

}  // namespace Game
