#pragma once
// The walking tunables and the path mode:
//     zqPathStruckCount        consecutive blocked steps that stop a move (0 or less: no limit);
//                              also the random tries of a stuck unit's escape
//     zqPathUseObstaclesCheck  the check of the route ahead while walking
//     zqPathMaxAngle           the widest angle (degrees) between facing and first leg for which a
//                              curve starts in the facing direction
//     zqPathMode <0..2>        0 curves, 1 straight lines between waypoints, 2 straight to the
//                              destination without obstacle check or steering
// The mode and the speed commands change every unit: refused in a multiplayer game.
#include "Game/Utility/ConsoleCommand.h"
#include "engine/core/SetVariable.h"

namespace Game::AI {

enum PathMode : int { PATH_CURVES = 0, PATH_LINES = 1, PATH_DIRECT = 2 };

xSet::eInt& PathStruckCount();
xSet::eBool& PathUseObstaclesCheck();
xSet::eFloat& PathMaxAngle();
int PathModeValue();
// Values outside 0..2 are ignored.
void SetPathMode(int mode);

// Registers the tunables and the console commands of walking.
void RegisterPathTunables();

// Whether a command that changes every unit may run; writes why not.
bool RefusedInMultiplayer(const char* command);

}  // namespace Game::AI

namespace xConsole {

class eAtom_zqPathMode : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_zqSpeedProperty_Apply : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_zqSpeedProperty_Remove : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace xConsole
