#pragma once
// What the protection of an entity is given: the inner radius the guard keeps to and the outer
// one it chases attackers to. The task itself comes with the unit AI's tasks.
#include "Game/AI/Task/StaticParams.h"

namespace Game::AI {

class ProtectEntityStaticParams : public StaticParams {
public:
    ProtectEntityStaticParams() = default;
    ProtectEntityStaticParams(float internal, float external) : internalRadius(internal), externalRadius(external) {}

    float internalRadius = 0.0f;
    float externalRadius = 0.0f;
};

}  // namespace Game::AI
