#pragma once
// Holds while the number of dead heroes recorded for the spawner's kingdom lies in [min, max).
// A spawner without nationality never passes (its kingdom is unknown).
#include "Game/Spawn/Prerequisites/RangeSpawnProgramPrerequsity.h"

namespace Game {

class DeadHeroesPrerequsity : public RangeSpawnProgramPrerequsity {
public:
    const eInfo& IR_Info() const override;
    static eInfo& Info();

protected:
    bool Value(const xEntity::eEntity* spawner, float& value) const override;
    const char* MinName() const override { return "Min_dead_heroes"; }
    const char* MaxName() const override { return "Max_dead_heroes"; }
};

}  // namespace Game
