#pragma once
// Holds while the city value of the spawner's kingdom lies in [min, max).
#include "Game/Spawn/Prerequisites/RangeSpawnProgramPrerequsity.h"

namespace Game {

class CityValueSpawnProgramPrerequsity : public RangeSpawnProgramPrerequsity {
public:
    const eInfo& IR_Info() const override;
    static eInfo& Info();

protected:
    bool Value(const xEntity::eEntity* spawner, float& value) const override;
    const char* MinName() const override { return "Min_city_summ"; }
    const char* MaxName() const override { return "Max_city_summ"; }
};

}  // namespace Game
