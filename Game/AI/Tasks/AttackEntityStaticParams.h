#pragma once
// What the entity attack is given: whether the attacker ignores everything but its target
// ("is_crazy") and whether it keeps attacking without end ("is_infinity"). The attack task itself
// comes with the unit AI's tasks.
#include "Game/AI/Task/StaticParams.h"

namespace Game::AI {

class AttackEntityStaticParams : public StaticParams {
public:
    AttackEntityStaticParams() = default;
    AttackEntityStaticParams(bool crazy, bool infinity) : isCrazy(crazy), isInfinity(infinity) {}

    bool isCrazy = false;
    bool isInfinity = false;
};

}  // namespace Game::AI
