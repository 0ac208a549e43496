#pragma once
// Told whenever a unit's speed mode or speed factor changes, so the walking speed follows.

namespace Game {

class SpeedChanged {
public:
    virtual ~SpeedChanged() = default;
    virtual void OnSpeedChanged() = 0;
};

}  // namespace Game
