#include "Game/AI/Behaviours/PeasantBehaviour.h"

#include "Game/AI/Task/Success.h"
#include "Game/AI/Task/TaskCreator.h"
#include "Game/AI/Task/TaskRegistry.h"
#include "Game/AI/Tasks/GoSafetyBuildingStaticParams.h"
#include "Game/AI/Tasks/RandomWalkTask.h"
#include "Game/AI/Tasks/RepairBuildingStaticParams.h"
#include "Game/AI/Tasks/RepairBuildingTask/RepairBuildingTask.h"
#include "Game/Buildings/Building.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Home.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Units/Unit.h"
#include "engine/io/Sdl/ReaderIterator.h"

namespace Game::AI {

namespace {

constexpr const char* PEASANT_SOURCE = "AI/Behaviours/PeasantBehaviour";

// The building the peasant's repair prototype would take now (asked with the parameters), which
// then lists the peasant among its visitors; null when there is none.
xEntity::eEntity* RepairJobFor(xEntity::eEntity* peasant, const StaticParams* params) {
    const Behaviour* behaviour = Behaviour::Find(peasant);
    Task* repair = behaviour ? behaviour->FindTask(Behaviour::EVERYDAY, RepairBuildingTask::TYPE_NAME) : nullptr;
    if (!repair) return nullptr;
    const std::unique_ptr<Success> proposal = repair->Propose(params);
    const auto* job = dynamic_cast<const RepairBuildingSuccess*>(proposal.get());
    xEntity::eEntity* building = job ? job->building.Get() : nullptr;
    if (!building) return nullptr;
    if (Home* home = FindExtenderOrReport<Home>(building, PEASANT_SOURCE, __LINE__, MissingExtenderText("Home"))) home->AddVisitor(peasant);
    return building;
}

}  // namespace

bool PeasantBehaviour::GoSafetyBuidingExitCondition::IsMet(xEntity::eEntity* peasant) const {
    xEntity::eEntity* building = RepairJobFor(peasant, nullptr);
    if (!building) return false;
    Building::AddRepairMood(building);
    return true;
}

bool PeasantBehaviour::GoSafetyBuidingBreakCondition::IsMet(xEntity::eEntity* peasant) const {
    const RepairBuildingStaticParams anyNeed(false);
    return RepairJobFor(peasant, &anyNeed) != nullptr;
}

PeasantBehaviour::PeasantBehaviour() {
    AddRegisteredTasks(EVERYDAY, {"RandomWalkTask", "RepairBuildingTask", "GoSafetyBuildingTask", "GoSafetyBuildingFearTask"});
}

void PeasantBehaviour::ChooseWorkTask(const char*) {
    const Unit* unit = Unit::FromEntity(Owner());
    const xEntity::eEntity* home = unit ? unit->OwnerBuilding() : nullptr;
    if (!home || IsDead(home)) {
        const GoSafetyBuildingStaticParams toCastle(true, false);
        if (!OfferTask("GoSafetyBuildingTask", &toCastle)) LeaveGame();
        return;
    }
    if (OfferTask("RepairBuildingTask", nullptr)) return;
    if (Task* shelter = FindTask(EVERYDAY, TaskRegistry::GetIdByName("GoSafetyBuildingTask"))) {
        const GoSafetyBuildingStaticParams rest;
        if (Task::ProposeAndApply(*shelter, &rest)) {
            HandShelterParams(*shelter);
            SetCurrentTaskIfAlive(shelter);
            return;
        }
    }
    if (auto* walk = TaskCast<RandomWalkTask>(FindTask(EVERYDAY, RandomWalkTask::TYPE_NAME))) {
        walk->Deactivate();
        walk->SetDistances(WALK_MIN, WALK_MAX);
        SetCurrentTaskIfAlive(walk);
    }
}

void PeasantBehaviour::HandShelterParams(Task& shelter) const {
    const GoSafetyBuildingDynamicParams comeOut(&m_exitCondition, &m_breakCondition);
    shelter.SetDynamicParams(&comeOut);
}

void PeasantBehaviour::OnAttach() {
    SetOwner(Owner());
    if (Task* shelter = FindTask(EVERYDAY, TaskRegistry::GetIdByName("GoSafetyBuildingTask"))) HandShelterParams(*shelter);
    // A flight gets the exit condition alone, as when the peasant takes fright.
    if (Task* flight = FindTask(EVERYDAY, TaskRegistry::GetIdByName("GoSafetyBuildingFearTask"))) flight->SetDynamicParams(GetDynamicParams());
}

void PeasantBehaviour::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    if (cursor.Accept("peasanttargetmanager")) PeasantTargetManager::Load(it.reader);
    Behaviour::LoadIt(it);
}

void PeasantBehaviour::MakeInstance(const eResource* prototype, unsigned long flags) {
    Behaviour::MakeInstance(prototype, flags);
    const PeasantBehaviour* source = Utility::PrototypeAs<PeasantBehaviour>(prototype);
    if (!source || source == this) return;
    PeasantTargetManager::operator=(*source);
}

}  // namespace Game::AI
