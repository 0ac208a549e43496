/*
 * Sorts console variables into simulation and local ones and keeps the simulation ones fixed
 * during a multiplayer game. Classing a variable as simulation records its current text and
 * attaches a listener. Outside multiplayer the listener adopts a change as the new value in force;
 * within it, the listener reports the change and puts the recorded text back. Variables with
 * neither class can be listed.
 */
#include "Game/Utility/MultiplayerTunable.h"

#include <map>
#include <stdexcept>

#include "engine/core/ConsoleWriter.h"
#include "engine/core/SetRegistry.h"
#include "engine/core/SetVariable.h"
#include "engine/net/Multiplayer.h"

namespace Game {

namespace {

// The class of each classified variable.
std::map<const xSet::eAbstract*, TunableClass>& Classes() {
    static std::map<const xSet::eAbstract*, TunableClass> classes;
    return classes;
}

// The value in force of each simulation variable, as text.
std::map<const xSet::eAbstract*, string>& InForce() {
    static std::map<const xSet::eAbstract*, string> values;
    return values;
}

// False when the variable had that class already.
bool Classify(xSet::eAbstract& variable, TunableClass wanted) {
    // emplace leaves an existing entry alone, so at->second is then the earlier class and a
    // conflicting one throws.
    const auto [at, added] = Classes().emplace(&variable, wanted);
    if (at->second != wanted)
        throw std::logic_error("tunable \"" + variable.Name() + "\" is classed both simulation and local");
    return added;
}

// Runs after the variable has changed, so refusing means restoring: with "2" in force, setting "3"
// in a multiplayer game logs an error and sets "2" again.
void OnSimulationChanged(xSet::eAbstract& variable) {
    string& inForce = InForce()[&variable];
    // Also ends the round when the restoring SetText below notifies this listener again, as the
    // texts are then equal.
    if (variable.Text() == inForce) return;
    if (!Game::Multiplayer::Initialized()) {
        inForce = variable.Text();
        return;
    }
    xConsole::eWriter(xConsole::MODE_ERROR) << variable.Name() << ": refused in a multiplayer game (the peers keep "
                                            << inForce << ")" << xConsole::endl;
    variable.SetText(inForce);
}

}  // namespace

void RefuseChangesInMultiplayer(xSet::eAbstract& variable) {
    // A repeated call stops here, so the listener is attached once and the recorded value is not
    // overwritten.
    if (!Classify(variable, TunableClass::SIMULATION)) return;
    // Recorded before listening: without it the value in force would start as an empty text, and a
    // refused change would restore that.
    InForce()[&variable] = variable.Text();
    variable.Listen(OnSimulationChanged);
}

void ClassifyLocal(xSet::eAbstract& variable) { Classify(variable, TunableClass::LOCAL); }

xSet::eFloat& RegisterSimulationFloat(std::string_view name, float defaultValue) {
    return SimulationTunable(xSet::RegisterFloat(name, defaultValue));
}

TunableClass ClassOf(const xSet::eAbstract& variable) {
    const auto found = Classes().find(&variable);
    return found == Classes().end() ? TunableClass::NONE : found->second;
}

// Goes through the whole variable registry, so the answer depends on what has been registered and
// classed by the time of the call.
std::vector<xSet::eAbstract*> UnclassifiedTunables() {
    std::vector<xSet::eAbstract*> unclassified;
    for (xSet::eAbstract* variable : xSet::All())
        if (ClassOf(*variable) == TunableClass::NONE) unclassified.push_back(variable);
    return unclassified;
}

void ClassifyEngineTunables() {
    static const char* const ENGINE_TUNABLES[] = {
        "g_splash_name",     "r_fog_map_size", "cam_distanceMin",    "cam_distanceMax",    "cam_viewAngleMin",
        "cam_viewAngleMax",  "cam_clip",       "cam_liftAuto",       "cam_liftRadius",     "r_allowMouseScroll",
        "r_cullingEnabled",  "r_shadowSingleSize"};
    // A name that is not registered is skipped, so this has to run after the engine's variables
    // exist.
    for (const char* name : ENGINE_TUNABLES)
        if (xSet::eAbstract* variable = xSet::Find(name)) ClassifyLocal(*variable);
}

}  // namespace Game
