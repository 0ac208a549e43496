#include "Game/AI/Chassis/PathTunables.h"

#include "Game/EntityExtenders/SpeedProperty.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "Game/Utility/RefusedInMultiplayer.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/SetRegistry.h"
#include "engine/entity/Entity.h"
#include "engine/net/Multiplayer.h"
#include "engine/scene/Scene.h"
#include "engine/script/Arguments.h"

namespace Game::AI {

namespace {

int& PathModeWord() {
    static int mode = PATH_CURVES;
    return mode;
}

}  // namespace

// Every walker reads these every quant: each is found by its name once (the registry keeps its
// variables to the program's end), not through a lower-cased copy of the name and a hash a read.
xSet::eInt& PathStruckCount() {
    static xSet::eInt& variable = xSet::RegisterInt("zqPathStruckCount", 5);
    return variable;
}
xSet::eBool& PathUseObstaclesCheck() {
    static xSet::eBool& variable = xSet::RegisterBool("zqPathUseObstaclesCheck", true);
    return variable;
}
xSet::eFloat& PathMaxAngle() {
    static xSet::eFloat& variable = xSet::RegisterFloat("zqPathMaxAngle", 90.0f);
    return variable;
}

int PathModeValue() { return PathModeWord(); }

void SetPathMode(int mode) {
    if (mode >= PATH_CURVES && mode <= PATH_DIRECT) PathModeWord() = mode;
}

bool RefusedInMultiplayer(const char* command) { return Utility::RefusedInMultiplayer(command, "changes every unit"); }

void RegisterPathTunables() {
    // A change of a path tunable changes every unit's walk.
    SimulationTunable(PathStruckCount());
    SimulationTunable(PathUseObstaclesCheck());
    SimulationTunable(PathMaxAngle());
    // What the path debugging draws; the last is read by nothing.
    LocalTunable(xSet::RegisterBool("zqPathShowAll", false));
    LocalTunable(xSet::RegisterBool("zqPathShowStruck", false));
    LocalTunable(xSet::RegisterInt("zqPTest", 0));
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqPathMode>("zqPathMode");
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqSpeedProperty_Apply>("zqSpeedProperty_Apply");
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqSpeedProperty_Remove>("zqSpeedProperty_Remove");
}

}  // namespace Game::AI

namespace xConsole {

namespace {

// Applies or removes x on every entity of the scene.
int ScaleEveryEntity(xDda::eValue& result, const xDda::eValue& argument, const char* command, bool apply) {
    xScript::SetErr(result);
    float x = 0.0f;
    if (!xScript::GetFloatArgument(x, argument, "")) return 0;
    if (Game::AI::RefusedInMultiplayer(command)) return 0;
    if (!xScene::eScene::the) return 0;
    for (xEntity::eEntity* entity : xScene::eScene::the->Entities()) {
        if (!entity) continue;
        if (apply) Game::ApplySpeedFactor(x, entity);
        else Game::RemoveSpeedFactor(x, entity);
    }
    result = xDda::eValue();
    return 0;
}

}  // namespace

int eAtom_zqPathMode::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    int mode = 0;
    if (!xScript::GetIntArgument(mode, args[0], "")) return 0;
    if (Game::AI::RefusedInMultiplayer("zqPathMode")) return 0;
    Game::AI::SetPathMode(mode);
    result = xDda::eValue();
    return 0;
}

int eAtom_zqSpeedProperty_Apply::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    return ScaleEveryEntity(result, args[0], "zqSpeedProperty_Apply", true);
}

int eAtom_zqSpeedProperty_Remove::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    return ScaleEveryEntity(result, args[0], "zqSpeedProperty_Remove", false);
}

}  // namespace xConsole
