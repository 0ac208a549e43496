/*
 * Chooses a building where a unit can hand over its tax money and follows the visit until a bought
 * rest is over. CollectCandidates compares the card with Threshold and filters the buildings
 * through PayDutyTestFunctor; MakeProposal then drops those whose door cannot be reached.
 * SetParams takes the building from the chosen proposal, and the BuildingVisitTask base carries
 * out the visit with m_movement. OnVisitNotify shares that movement's isComplete flag, which
 * decides when the unit may come out.
 */
#include "Game/AI/Tasks/PayDutyTask/PayDutyTask.h"

#include "Game/AI/KingdomRelation.h"
#include "Game/AI/Task/TaskCreator.h"
#include "Game/AI/Tasks/CandidateChecks.h"
#include "Game/AI/Tasks/PayDutyStaticParams.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/Buildings/CashMachine.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/Emotion.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityTrading/TradeNotifications.h"
#include "Game/Kingdoms/CashCard.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/Units/Unit.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/entity/Notify.h"

namespace Game::AI {

namespace {

constexpr const char* PAY_DUTY_SOURCE = "AI/Tasks/PayDutyTask/PayDutyTask";

// One matching class is enough; an empty list matches no building.
bool HasOneOfClasses(const xEntity::eEntity* building, const std::vector<eTag>& classes) {
    for (const eTag& tag : classes)
        if (EntityClasses::EntityHasClass(building, tag)) return true;
    return false;
}

}  // namespace

const char PayDutyTask::TYPE_NAME[] = "PayDutyTask";

void PayDutyTestFunctor::operator()(xEntity::eEntity* building) {
    const xEntity::eEntity* unit = task.GetOwner();
    if (!building || !HasOneOfClasses(building, classes) || !OfTheSameKingdom(unit, building) || IsDead(building)) return;
    const Building* extender = Building::FromEntity(building);
    if (!extender || extender->IsBuilding() || extender->IsHealthCritical()) return;
    const Unit* payer = Unit::FromEntity(unit);
    // For a lord the hall class replaces both the cash machine and the card test. An owner without
    // a Unit extender is not taken for a lord and goes through the machine branch.
    if (payer && payer->IsLord()) {
        if (!EntityClasses::IsHallLords(building)) return;
    } else {
        const Utils::CashMachine* machine = extender->CashMachine();
        if (!machine || !taxCard || !machine->IsCardAccepted(*taxCard)) return;
    }
    candidates.push_back(building);
}

std::unique_ptr<Task> PayDutyTask::Clone() const {
    auto copy = std::make_unique<PayDutyTask>();
    copy->CopyFrom(*this);
    return copy;
}

void PayDutyTask::CopyFrom(const Task& other) {
    Task::CopyFrom(other);
    const auto* pay = TaskCast<PayDutyTask>(&other);
    // A task of another type passes on only the base Task part; the movement and the inner visit
    // task stay as they were.
    if (!pay) return;
    m_movement = pay->m_movement;
    m_use.CopyFrom(pay->m_use);
}

void PayDutyTask::SetParams(const StaticParams* params, const Success* proposal) {
    // Parameters of another type, or none, leave isDie at its former value. A missing or foreign
    // proposal is treated differently: it sets the building to null.
    if (const auto* pay = dynamic_cast<const PayDutyStaticParams*>(params)) m_movement.isDie = pay->isDie;
    const auto* success = dynamic_cast<const PayDutySuccess*>(proposal);
    SetBuilding(success ? success->building.Get() : nullptr);
}

// The threshold is written only when the answer is true, so a caller must check the result before
// using it. A true answer also means that the unit has a tax card.
bool PayDutyTask::Threshold(const xEntity::eEntity* unit, float& threshold) {
    const Utils::CashCard* card = Unit::FromEntity(unit) ? Unit::GetTaxCashCard(unit) : nullptr;
    if (!card) return false;
    // Units other than tax collectors use the barrier of their own card, so a missing kingdom
    // matters only to collectors.
    if (!EntityClasses::IsTaxer(unit)) {
        threshold = card->SatietyBarrier();
        return true;
    }
    const Kingdom* kingdom = OwnerKingdom(unit, PAY_DUTY_SOURCE, __LINE__);
    if (!kingdom) return false;
    threshold = kingdom->GetMinDutyMoney();
    return true;
}

void PayDutyTask::CollectCandidates(const StaticParams* params, CandidateList& candidates) {
    xEntity::eEntity* unit = GetOwner();
    float threshold = 0.0f;
    // Holding exactly the threshold is enough: at a threshold of 100, a unit with 100 goes on to
    // the search and one with 99 gets no candidates.
    if (!Threshold(unit, threshold) || Unit::GetTaxMoney(unit) < threshold) return;
    const auto* pay = dynamic_cast<const PayDutyStaticParams*>(params);
    if (!pay || pay->classes.empty()) return;
    const BuildingObserver* observer = BuildingObserver::Get();
    if (!observer) return;
    PayDutyTestFunctor keep(*this, candidates, pay->classes, Unit::GetTaxCashCard(unit));
    for (xEntity::eEntity* building : observer->GetBuildings())
        if (building) keep(building);
}

// The score passed in is ignored, so all reachable buildings tie and a better search score gives
// none of them an advantage here.
std::unique_ptr<Success> PayDutyTask::MakeProposal(PathsFinder& finder, float, xEntity::eEntity* building) {
    if (!DoorIsReachable(finder, building)) return nullptr;
    return std::make_unique<PayDutySuccess>(PROPOSAL_SCORE, TYPE_NAME, building);
}

void PayDutyTask::OnStart() {
    BuildingVisitTask::OnStart();
    SetEmotion(GetOwner(), eTag("building"));
}

void PayDutyTask::OnVisitNotify(xEntity::eNotify& notify) {
    if (notify.Code() == Trading::RestQueryNotify::ID) {
        AnswerRestQuery(notify);
    } else if (notify.Code() == Trading::PurchaseFinishedNotify::ID) {
        // The first finished purchase ends the wait that OnEnter began, and CanLeave can then let
        // the unit out. If isComplete is already true, no rest was being waited for; the
        // notification is only reported and the state stays as it is.
        if (!m_movement.isComplete) {
            m_movement.isComplete = true;
            return;
        }
        const xEntity::eEntity* unit = GetOwner();
        // The owner may be null here, in which case the message gives the id as 0.
        xConsole::eWriter(xConsole::MODE_ERROR) << "PayDutyTask: incorrect purchase \"rest\" <\"" << xEntity::Name(unit) << "\", id "
                                                << std::to_string(unit ? unit->ActorId() : 0) << ">." << xConsole::endl;
    }
}

}  // namespace Game::AI
