#pragma once
// The behaviour of monsters that live like heroes ("heromonsterbehaviour"). So far its rest: when
// its motive turns to relaxation it lies down to sleep (SleepTask, with empty parameters). Its
// orders, hunting, buffing, fighting back, target manager and saved keys come with the monsters'
// behaviours, which also register it.
#include "Game/AI/Behaviour/Behaviour.h"

namespace Game::AI {

class HeroMonsterBehaviour : public Behaviour {
public:
    static constexpr const char* NAME = "behaviour.heromonsterbehaviour";

    HeroMonsterBehaviour();

    const char* ExtenderName() const override { return NAME; }
    const char* TypeName() const override { return "heromonsterbehaviour"; }
    eResource* NewObject(unsigned long) const override { return new HeroMonsterBehaviour; }
    void ChooseRelaxationTask(const char* previousTaskId) override;
};

}  // namespace Game::AI
