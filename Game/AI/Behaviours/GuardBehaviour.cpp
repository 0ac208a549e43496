/*
 * Looks up the owner building afresh at every work choice, so losing it takes effect at the next
 * choice, when patrolling gives way to the castle offer and then to LeaveGame.
 */
#include "Game/AI/Behaviours/GuardBehaviour.h"

#include "Game/AI/Tasks/GoSafetyBuildingStaticParams.h"
#include "Game/Death/Death.h"
#include "Game/Units/Unit.h"

namespace Game::AI {

GuardBehaviour::GuardBehaviour() { AddRegisteredTasks(EVERYDAY, {"PatrolTask", "GoSafetyBuildingTask"}); }

void GuardBehaviour::ChooseWorkTask(const char*) {
    const Unit* unit = Unit::FromEntity(Owner());
    // An owner that is not a Unit is treated as homeless.
    if (const xEntity::eEntity* home = unit ? unit->OwnerBuilding() : nullptr; home && !IsDead(home)) {
        StartTask("PatrolTask", nullptr);
        return;
    }
    const GoSafetyBuildingStaticParams toCastle(true, false);
    if (OfferTask("GoSafetyBuildingTask", &toCastle)) return;
    LeaveGame();
}

}  // namespace Game::AI
