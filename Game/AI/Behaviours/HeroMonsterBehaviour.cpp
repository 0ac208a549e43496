#include "Game/AI/Behaviours/HeroMonsterBehaviour.h"

#include "Game/AI/Tasks/SleepTask.h"

namespace Game::AI {

HeroMonsterBehaviour::HeroMonsterBehaviour() { AddTask(EVERYDAY, std::make_unique<SleepTask>()); }

void HeroMonsterBehaviour::ChooseRelaxationTask(const char*) {
    Task* sleep = FindTask(EVERYDAY, SleepTask::TYPE_NAME);
    if (!sleep) return;
    sleep->SetParams(nullptr, nullptr);
    SetCurrentTaskIfAlive(sleep);
}

}  // namespace Game::AI
