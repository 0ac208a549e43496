/*
 * Gate for edits made on a unit's editor page: once multiplayer is initialized it refuses them and
 * logs the unit and the parameter, otherwise it agrees silently.
 */
#include "Game/Units/UnitControl.h"

#include "Game/EntityExtenders/EntityToString.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/net/Multiplayer.h"

namespace Game {

bool UnitPageEditAllowed(const xEntity::eEntity* unit, const char* parameter) {
    if (!Multiplayer::Initialized()) return true;
    xConsole::eWriter(xConsole::MODE_ERROR) << "Unit page of " << Utility::EntityToString(unit) << ": \"" << parameter
                                            << "\" refused in a multiplayer game" << xConsole::endl;
    return false;
}

}  // namespace Game
