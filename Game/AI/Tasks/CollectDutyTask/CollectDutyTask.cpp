/*
 * Chooses a building for a tax collector and keeps it reserved during the visit. CollectCandidates
 * runs every observed building through the functor, MakeProposal drops those whose door cannot be
 * reached, and SetParams hands the chosen one to the inherited building visit. OnStart notes the
 * building in m_visited and OnStop uses that note to take the collector off its visitor list.
 */
#include "Game/AI/Tasks/CollectDutyTask/CollectDutyTask.h"

#include "Game/AI/KingdomRelation.h"
#include "Game/AI/Task/TaskCreator.h"
#include "Game/AI/Tasks/CandidateChecks.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/Buildings/CashMachine.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Home.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/Units/Unit.h"

namespace Game::AI {

namespace {

const eTag& TaxerClass() {
    static const eTag taxer("taxer");
    return taxer;
}

}  // namespace

const char CollectDutyTask::TYPE_NAME[] = "CollectDutyTask";

// The tests run from plain exclusions to the machine's contents, and each lookup is checked for
// null before the next test relies on it.
void CollectDutyTestFunctor::operator()(xEntity::eEntity* building) {
    const xEntity::eEntity* collector = task.GetOwner();
    if (!building || !OfTheSameKingdom(collector, building)) return;
    if (EntityClasses::IsCastle(building) || EntityClasses::IsTowerGuard(building) || IsDead(building)) return;
    const Building* extender = Building::FromEntity(building);
    if (!extender || extender->IsBuilding() || extender->IsHealthCritical()) return;
    // Every building is defined with a home; one without is skipped rather than served twice.
    const Home* home = FindExtender<Home>(building);
    // A taxer among the visitors rules the building out unless this collector is a visitor too, so
    // its own reservation does not cost it the building.
    if (!home || (home->HasVisitorOfClass(TaxerClass()) && !home->HasVisitor(collector))) return;
    const Utils::CashMachine* machine = extender->CashMachine();
    if (!machine || !taxCard || !machine->IsCardAccepted(*taxCard)) return;
    const TreasureKeeper* account = machine->GetAccount(0);
    // The limit itself is enough: with minMoney 50, a machine holding 49 is passed over and one
    // holding exactly 50 is kept.
    if (!account || account->Get(TreasureKeeper::MONEY) < minMoney) return;
    candidates.push_back(building);
}

std::unique_ptr<Task> CollectDutyTask::Clone() const {
    auto copy = std::make_unique<CollectDutyTask>();
    copy->CopyFrom(*this);
    return copy;
}

void CollectDutyTask::CopyFrom(const Task& other) {
    Task::CopyFrom(other);
    const auto* collect = TaskCast<CollectDutyTask>(&other);
    if (!collect) return;
    // The base class was constructed with this task's own m_movement, so the contents are assigned
    // and the object stays the same.
    m_movement = collect->m_movement;
    m_visited = collect->m_visited.Get();
    m_use.CopyFrom(collect->m_use);
}

// A missing proposal, or one of another type, sets the building to null and does not keep the
// earlier one.
void CollectDutyTask::SetParams(const StaticParams*, const Success* proposal) {
    const auto* success = dynamic_cast<const CollectDutySuccess*>(proposal);
    SetBuilding(success ? success->building.Get() : nullptr);
}

float CollectDutyTask::MinMoney(const xEntity::eEntity* collector) {
    const Kingdom* kingdom = OwnerKingdom(collector, "AI/Tasks/CollectDutyTask/CollectDutyTask", __LINE__);
    return kingdom ? kingdom->GetMinCollectMoney() : 1.0f;
}

void CollectDutyTask::CollectCandidates(const StaticParams*, CandidateList& candidates) {
    xEntity::eEntity* collector = GetOwner();
    const BuildingObserver* observer = BuildingObserver::Get();
    if (!observer || !collector) return;
    const Utils::CashCard* card = Unit::FromEntity(collector) ? Unit::GetTaxCashCard(collector) : nullptr;
    // The card may be null here; the functor then rejects every building.
    CollectDutyTestFunctor keep(*this, candidates, MinMoney(collector), card);
    for (xEntity::eEntity* building : observer->GetBuildings())
        if (building) keep(building);
}

std::unique_ptr<Success> CollectDutyTask::MakeProposal(PathsFinder& finder, float score, xEntity::eEntity* building) {
    if (!DoorIsReachable(finder, building)) return nullptr;
    return std::make_unique<CollectDutySuccess>(score, TYPE_NAME, building);
}

void CollectDutyTask::OnStart() {
    // Noted before the base class starts the visit, while the inner task still knows its building.
    m_visited = m_use.Building();
    BuildingVisitTask::OnStart();
}

void CollectDutyTask::OnStop() {
    BuildingVisitTask::OnStop();
    // The visitor is removed whether or not the collector reached the door. A building that has
    // vanished or has no home is simply skipped.
    if (Home* home = FindExtender<Home>(m_visited.Get())) home->RemoveVisitor(GetOwner());
    m_visited = nullptr;
}

// Answering true accepts the key without reading anything from it, so its content has no effect on
// the task.
bool CollectDutyTask::LoadOwnKey(xIo::xSdl::eReader&, const string& key) { return key == "buildingclass"; }

}  // namespace Game::AI
