#include "Game/AI/Behaviours/TaxerBehaviour.h"

#include "Game/AI/Task/Success.h"
#include "Game/AI/Task/TaskRegistry.h"
#include "Game/AI/Tasks/CollectDutyTask/CollectDutyTask.h"
#include "Game/AI/Tasks/GoSafetyBuildingStaticParams.h"
#include "Game/AI/Tasks/PayDutyStaticParams.h"
#include "Game/AI/Tasks/WaitingTask.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Units/Unit.h"
#include "engine/io/Sdl/ReaderIterator.h"

namespace Game::AI {

bool TaxerBehaviour::GoSafetyBuidingExitCondition::IsMet(xEntity::eEntity* collector) const {
    const Behaviour* behaviour = Behaviour::Find(collector);
    Task* collect = behaviour ? behaviour->FindTask(EVERYDAY, CollectDutyTask::TYPE_NAME) : nullptr;
    return collect && collect->Propose(nullptr) != nullptr;
}

TaxerBehaviour::TaxerBehaviour() {
    AddRegisteredTasks(EVERYDAY, {"PayDutyTask", "CollectDutyTask", "WaitingTask", "RandomWalkTask", "GoSafetyBuildingTask",
                                  "GoSafetyBuildingFearTask"});
}

void TaxerBehaviour::OnAttach() {
    SetOwner(Owner());
    if (Task* shelter = FindTask(EVERYDAY, TaskRegistry::GetIdByName("GoSafetyBuildingTask"))) {
        const GoSafetyBuildingDynamicParams comeOut(&m_exitCondition, nullptr);
        shelter->SetDynamicParams(&comeOut);
    }
}

void TaxerBehaviour::ChooseWorkTask(const char* previousTaskId) {
    const Unit* unit = Unit::FromEntity(Owner());
    const xEntity::eEntity* home = unit ? unit->OwnerBuilding() : nullptr;
    if (!home || IsDead(home)) {
        LeaveGame();
        return;
    }
    if (previousTaskId == WaitingTask::TYPE_NAME) {
        if (OfferTask("CollectDutyTask", nullptr)) return;
        const GoSafetyBuildingStaticParams rest;
        if (OfferTask("GoSafetyBuildingTask", &rest)) return;
    }
    const PayDutyStaticParams payIn(false, {eTag("castle"), eTag("tower_guard")});
    if (OfferTask("PayDutyTask", &payIn)) return;
    if (OfferTask("CollectDutyTask", nullptr)) return;
    const WaitingStaticParams wait(WAIT_SECONDS);
    StartTask("WaitingTask", &wait);
}

void TaxerBehaviour::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    if (cursor.Accept("taxertargetmanager")) TaxerTargetManager::Load(it.reader);
    Behaviour::LoadIt(it);
}

void TaxerBehaviour::MakeInstance(const eResource* prototype, unsigned long flags) {
    Behaviour::MakeInstance(prototype, flags);
    const TaxerBehaviour* source = Utility::PrototypeAs<TaxerBehaviour>(prototype);
    if (!source || source == this) return;
    TaxerTargetManager::operator=(*source);
}

}  // namespace Game::AI
