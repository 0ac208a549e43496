#include "Game/Units/UnitControl.h"

#include "Game/EntityExtenders/EntityToString.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/net/Multiplayer.h"

namespace Game {

bool SenderControlsUnit(const xEntity::eEntity*) { return true; }

bool UnitPageEditAllowed(const xEntity::eEntity* unit, const char* parameter) {
    const char* refusal = nullptr;
    if (Multiplayer::Initialized()) refusal = "refused in a multiplayer game";
    else if (!SenderControlsUnit(unit)) refusal = "refused: the sender does not control the unit's kingdom";
    if (!refusal) return true;
    xConsole::eWriter(xConsole::MODE_ERROR) << "Unit page of " << Utility::EntityToString(unit) << ": \"" << parameter
                                            << "\" " << refusal << xConsole::endl;
    return false;
}

}  // namespace Game
