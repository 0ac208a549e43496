/*
 * Two console commands that print what the building observer and the city value function report.
 * Both set their result with SetErr first and return 0 on every path, so the return code does not
 * tell whether anything was printed.
 */
#include "Game/Buildings/BuildingCommands.h"

#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/entity/Entity.h"
#include "engine/script/Arguments.h"

namespace xConsole {

int eAtom_zqEnumAllBuildings::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    const Game::BuildingObserver* observer = Game::BuildingObserver::Get();
    if (!observer) return 0;
    for (const xEntity::eEntity* entity : observer->GetBuildings())
        if (entity) eWriter() << xEntity::Name(entity) << " with nationality " << Game::KingdomTagOf(entity) << endl;
    return 0;
}

int eAtom_zqShowCityValue::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string name;
    // An argument that does not read as a string ends the command with nothing printed.
    if (!xScript::GetStringArgument(name, args[0], "")) return 0;
    eWriter() << Game::GetCityValue(Game::KingdomDescriptor(eTag(name))) << endl;
    return 0;
}

}  // namespace xConsole
