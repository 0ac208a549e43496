#include "Game/Diplomacy/RegisterDiplomacy.h"

#include "Game/Diplomacy/Diplomacy.h"
#include "Game/Diplomacy/DiplomacyCommands.h"
#include "Game/Diplomacy/PlayerDiplomacy.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "engine/script/Base.h"
#include "engine/script/Console.h"

namespace Game {

void RegisterDiplomacy() {
    Utility::RegisterSceneExtender<Diplomacy::Diplomacy>(1);
    xConsole::StaticBase().AtomRegister("zqDumpDiplomacy",
                                        []() -> xScript::eAtom* { return new Diplomacy::eAtom_zqDumpDiplomacy; });
    Diplomacy::RegisterDiplomacyEditor();
}

}  // namespace Game
