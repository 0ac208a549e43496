#pragma once
// The behaviour of guards who patrol around their building ("behaviour.guardbehaviour"). A guard
// takes no orders (its "golem" list is empty) and has nothing to relax with. Its work: patrol
// while its owner building stands; with the building gone, head for a castle of its kingdom, or
// leave the game when there is none.
//
// Keys: the behaviour's; "secperiod" and "timernewguardpoint" of older definitions are passed over.
#include "Game/AI/Behaviour/Behaviour.h"

namespace Game::AI {

class GuardBehaviour : public Behaviour {
public:
    static constexpr const char* NAME = "behaviour.guardbehaviour";

    GuardBehaviour();

    const char* ExtenderName() const override { return NAME; }
    const char* TypeName() const override { return "guardbehaviour"; }
    eResource* NewObject(unsigned long) const override { return new GuardBehaviour; }
    void ChooseWorkTask(const char* previousTaskId) override;
};

}  // namespace Game::AI
