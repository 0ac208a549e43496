#include "Game/PlayerManagement/RegisterPlayerManagement.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/PlayerManagement/PlayerCommands.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "engine/script/Base.h"
#include "engine/script/Console.h"

namespace Game {

void RegisterPlayerManagement() {
    Utility::RegisterSceneExtender<PlayerManager>(1);
    xScript::eBase& console = xConsole::StaticBase();
    console.AtomRegister("zqCreatePlayer", []() -> xScript::eAtom* { return new eAtom_zqCreatePlayer; });
    console.AtomRegister("zqSetCurrentPlayer", []() -> xScript::eAtom* { return new eAtom_zqSetCurrentPlayer; });
    console.AtomRegister("zqGetCurrentPlayer", []() -> xScript::eAtom* { return new eAtom_zqGetCurrentPlayer; });
}

}  // namespace Game
