#pragma once
// The behaviour of monsters that patrol their lair ("behaviour.securityguardmonsterbehaviour"):
// they take no orders, have nothing to relax with and always patrol.
#include "Game/AI/Behaviour/Behaviour.h"

namespace Game::AI {

class SecurityGuardMonsterBehaviour : public Behaviour {
public:
    static constexpr const char* NAME = "behaviour.securityguardmonsterbehaviour";

    SecurityGuardMonsterBehaviour() { AddRegisteredTasks(EVERYDAY, {"PatrolTask"}); }

    const char* ExtenderName() const override { return NAME; }
    const char* TypeName() const override { return "securityguardmonsterbehaviour"; }
    eResource* NewObject(unsigned long) const override { return new SecurityGuardMonsterBehaviour; }
    void ChooseWorkTask(const char*) override { StartTask("PatrolTask", nullptr); }
};

}  // namespace Game::AI
