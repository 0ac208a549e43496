/*
 * Holds the accepted value of each watched variable as text and compares it with the variable at
 * every reported change. Outside a multiplayer game the stored text follows the variable; during
 * one it is written back over it.
 */
#include "Game/SceneExtenders/MultiplayerTunable.h"

#include <map>

#include "engine/core/ConsoleWriter.h"
#include "engine/core/SetRegistry.h"
#include "engine/core/SetVariable.h"
#include "engine/net/Multiplayer.h"

namespace Game {

namespace {

// The value in force of each watched variable, as text.
std::map<const xSet::eAbstract*, string>& InForce() {
    static std::map<const xSet::eAbstract*, string> values;
    return values;
}

void OnChanged(xSet::eAbstract& variable) {
    string& inForce = InForce()[&variable];
    if (variable.Text() == inForce) return;
    if (!Game::Multiplayer::Initialized()) {
        inForce = variable.Text();
        return;
    }
    xConsole::eWriter(xConsole::MODE_ERROR) << variable.Name() << ": refused in a multiplayer game (the peers keep "
                                            << inForce << ")" << xConsole::endl;
    // Should this write report a change again, the text then equals the value in force and the
    // comparison at the top ends the second call.
    variable.SetText(inForce);
}

}  // namespace

void RefuseChangesInMultiplayer(xSet::eAbstract& variable) {
    // A variable already in the map fails the emplace, so a repeated call neither adds a second
    // listener nor replaces the value in force.
    if (!InForce().emplace(&variable, variable.Text()).second) return;
    variable.Listen(OnChanged);
}

xSet::eFloat& RegisterSimulationFloat(std::string_view name, float defaultValue) {
    xSet::eFloat& variable = xSet::RegisterFloat(name, defaultValue);
    RefuseChangesInMultiplayer(variable);
    return variable;
}

}  // namespace Game
