#include "Game/AI/Behaviours/HeroMonsterBehaviour.h"

#include "Game/AI/Tasks/BuffEntityTask/BuffEntityTask.h"
#include "Game/AI/Tasks/SleepTask.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "engine/io/Sdl/ReaderIterator.h"

namespace Game::AI {

HeroMonsterBehaviour::HeroMonsterBehaviour() {
    AddRegisteredTasks(GOLEM, {"WaypointBoldTask", "WaypointTimidTask", "AttackEntityTask", "AttackEntityInZoneTask", "GoHomeTask",
                               "ProtectEntityTask", "GoSafetyBuildingTask"});
    AddRegisteredTasks(EVERYDAY, {"HuntingTask", "BuffEntityTask", "AttackEntityTask"});
    // Its rest needs no registry: a monster always has its sleep.
    AddTask(EVERYDAY, std::make_unique<SleepTask>());
}

void HeroMonsterBehaviour::ChooseWorkTask(const char*) {
    const BuffEntityStaticParams buff;
    if (OfferTask("BuffEntityTask", &buff)) return;
    if (OfferTask("AttackEntityTask", nullptr)) return;
    StartTask("HuntingTask", nullptr);
}

void HeroMonsterBehaviour::ChooseRelaxationTask(const char*) {
    Task* sleep = FindTask(EVERYDAY, SleepTask::TYPE_NAME);
    if (!sleep) return;
    sleep->Deactivate();
    sleep->SetParams(nullptr, nullptr);
    SetCurrentTaskIfAlive(sleep);
}

void HeroMonsterBehaviour::OnAttacked(xEntity::eEntity* attacker) {
    if (attacker) {
        StrikeBack(attacker);
        return;
    }
    if (const Task* current = GetCurrentTask(); current && current->GetId() == SleepTask::TYPE_NAME) ResetTask();
}

void HeroMonsterBehaviour::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    if (cursor.Accept("heromonstertargetmanager")) HeroMonsterTargetManager::Load(it.reader);
    Behaviour::LoadIt(it);
}

void HeroMonsterBehaviour::MakeInstance(const eResource* prototype, unsigned long flags) {
    Behaviour::MakeInstance(prototype, flags);
    const HeroMonsterBehaviour* source = Utility::PrototypeAs<HeroMonsterBehaviour>(prototype);
    if (!source || source == this) return;
    HeroMonsterTargetManager::operator=(*source);
}

}  // namespace Game::AI
