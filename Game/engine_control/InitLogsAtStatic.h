#pragma once
// The first thing the process does: the high-resolution timer, the engine's profile name
// "Tarvane2" (the player's profile folder and the log files live there), the log channels, and
// "Game started" on the debug log. Only the first object does this; later ones do nothing.
namespace Game {

class InitLogsAtStatic {
public:
    InitLogsAtStatic();
    virtual ~InitLogsAtStatic() = default;
};

}  // namespace Game
