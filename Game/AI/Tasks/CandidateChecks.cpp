/*
 * Answers yes-or-no questions about one entity, plus its kingdom and its distance, for code that
 * filters targets. The functions keep no state and can be called in any order.
 */
#include "Game/AI/Tasks/CandidateChecks.h"

#include "Game/Buildings/Building.h"
#include "Game/Death/Death.h"
#include "Game/FogOfWar/FogOfWar.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/RequireFatherland.h"
#include "Game/Units/Actions/ActionManager.h"
#include "Game/Units/Unit.h"
#include "engine/entity/Entity.h"

namespace Game::AI {

Kingdom* OwnerKingdom(const xEntity::eEntity* owner, const char* source, int line) {
    const KingdomDescriptor* fatherland = RequireFatherland(owner, source, line);
    Kingdoms* kingdoms = Kingdoms::Get();
    return fatherland && kingdoms ? kingdoms->FindKingdom(*fatherland) : nullptr;
}

bool IsLiveAndReachable(const xEntity::eEntity* entity) {
    if (!Death::IsEntityAlive(entity)) return false;
    const Unit* unit = Unit::FromEntity(entity);
    // Anything that is not a unit passes once it is alive; only units can be out of reach inside a
    // building.
    return !unit || unit->CanInteract();
}

bool IsAttackableIfBuilding(const xEntity::eEntity* entity) {
    const Building* building = Building::FromEntity(entity);
    return !building || building->CanAttack();
}

bool IsHiddenFrom(const xEntity::eEntity* entity, const Kingdom* kingdom) {
    // Without a kingdom there is nobody to hide from, so the answer is false.
    return kingdom && FogOfWar::IsEntityHidden(entity, *kingdom);
}

bool HasActionOfAlignment(const xEntity::eEntity* entity, int alignment) {
    const UnitActions::ActionManager* actions = UnitActions::ActionManager::FromEntity(entity);
    return actions && actions->HasActionWithAlignment(alignment);
}

// Height is ignored: an entity at (3, 4, 10) is 5 away from the point (0, 0). The entity must not
// be null.
float GroundDistance(const xEntity::eEntity* entity, const Vec2& point) { return (entity->Position().XY() - point).Length(); }

}  // namespace Game::AI
