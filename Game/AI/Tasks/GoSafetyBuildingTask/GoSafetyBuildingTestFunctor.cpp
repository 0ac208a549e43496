/*
 * Decides whether a unit may rest in a building, and collects the buildings that pass. The
 * functors call MayRestIn for each building, and their virtual hook says whether lords get their
 * own rule.
 */
#include "Game/AI/Tasks/GoSafetyBuildingTask/GoSafetyBuildingTestFunctor.h"

#include "Game/AI/KingdomRelation.h"
#include "Game/AI/Task/Task.h"
#include "Game/AI/Tasks/UseBuildingTask/BuildingVisitTask.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/CashMachine.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityTrading/BuyRest.h"
#include "Game/Units/Unit.h"

namespace Game::AI {

bool MayRestIn(const xEntity::eEntity* unit, const xEntity::eEntity* building, bool lordsCase) {
    if (!unit || !building || IsDead(building) || !OfTheSameKingdom(unit, building) || !CanEnter(building)) return false;
    const Building* extender = Building::FromEntity(building);
    if (!extender || extender->IsBuilding() || extender->IsHealthCritical()) return false;
    const Unit* visitor = Unit::FromEntity(unit);
    // A lord under its own rule is judged by the kind of building alone and its card is not shown
    // to the machine.
    if (lordsCase && visitor && visitor->IsLord()) {
        if (!EntityClasses::IsHallLords(building) && !EntityClasses::IsTavern(building)) return false;
    } else {
        const Utils::CashMachine* machine = extender->CashMachine();
        // An entity without a Unit extender has no card and is refused here.
        const Utils::CashCard* card = visitor ? visitor->PersonalCard() : nullptr;
        if (!machine || !card || !machine->IsCardAccepted(*card)) return false;
    }
    return Trading::FirstAffordableRest(unit, building) != nullptr;
}

void GoSafetyBuildingTestFunctor::operator()(xEntity::eEntity* building) {
    if (MayRestIn(task.GetOwner(), building, LordsRestInTheirHalls())) candidates.push_back(building);
}

}  // namespace Game::AI
